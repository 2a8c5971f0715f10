#pragma once
// Sort items into two frames by kind: once every item lies in a frame, each frame must hold
// one kind only (tick, complete) or the level shows a cross and reloads. Items lock after
// the verdict. An item lies in the frame that holds its centre, so it counts once, and the
// verdict waits until every item of `tags` is in a frame.
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "game/framework/CommonLevel.h"
#include "game/kit/drag/EventDrag.h"
#include "game/kit/triggers/ItemTag.h"

class CategoryLevel : public CommonLevel {
 public:
  // Called by the scene after an item is released.
  virtual void CheckFrames();

  std::vector<eng::Handle<CommonA::ItemTag>> tags;
  std::vector<eng::Handle<EventDrag>> drags;
  eng::Handle<eng::Collider2D> frame1Collider;
  eng::Handle<eng::Collider2D> frame2Collider;

 protected:
  virtual void CheckTags();
  virtual void CallWin();
  virtual void CallLose();

  std::vector<eng::Handle<CommonA::ItemTag>> tagsList1;
  std::vector<eng::Handle<CommonA::ItemTag>> tagsList2;
  std::vector<eng::Collider2D*> frame1Cols;
  std::vector<eng::Collider2D*> frame2Cols;
  std::string tag1 = "";
  std::string tag2 = "";
  int count1 = 0;
  int count2 = 0;

 public:
  // Read-only views for tests and the scene.
  int Count1() const { return count1; }
  int Count2() const { return count2; }

 private:
  // Releases of locked items still reach CheckFrames; one verdict per scene.
  bool isJudged = false;
  bool EveryItemPlaced() const;
  static int CollectTags(const eng::Collider2D* frame, std::vector<eng::Collider2D*>& cols,
                         std::vector<eng::Handle<CommonA::ItemTag>>& list);
  // A frame is uniform when every label equals the first; `first` receives the first label.
  static bool Uniform(const std::vector<eng::Handle<CommonA::ItemTag>>& list, std::string& first);
};
