#pragma once
// Build the family: the grandparents joined bring the parents, the parents joined bring the
// kids, and every kid greeted completes it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BaseLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level41_GrandKids : public BaseLevel {
 public:
  Level41_GrandKids();

  // All of them children of one family picture: local positions are that picture's.
  std::vector<eng::Handle<DragComponent>> Grands;   // grandfather, grandmother
  std::vector<eng::Handle<DragComponent>> Parents;  // the man, then the woman
  std::vector<eng::Handle<eng::Object>> hearts;     // above the grandparents, above the parents
  // Each kid's collider is its button; its first child shows once it is tapped.
  std::vector<eng::Handle<eng::Object>> kids;
  std::vector<eng::Handle<eng::Object>> kidsPos;
  eng::Handle<eng::Object> womenPos;
  eng::AudioClipRef HeartAppearClip;
  eng::AudioClipRef tapClip;
  eng::Handle<eng::Text> counterText;     // "greeted / kids", once the kids are there
  eng::Handle<eng::Object> counterDone;   // the board's mark once every kid is greeted
  eng::Vec3 centerPoint;
  int counter = 0;

  void OnGrandMerged();
  void OnParentsMerged();
  void MoveWomenToPos();
  void MoveKidsToPos();
  void TapOnKid(int n);

 private:
  static bool Draggable(const std::vector<eng::Handle<DragComponent>>& pair);
  static void SetDraggable(const std::vector<eng::Handle<DragComponent>>& pair, bool on);
  // The couple's heart at its height over their midpoint, the couple locked; false when
  // they were joined already.
  bool JoinCouple(const std::vector<eng::Handle<DragComponent>>& pair, size_t heartIndex, float heartY);
  eng::Vec3 Midpoint(const std::vector<eng::Handle<DragComponent>>& pair) const;
  void SetKidsClickable(bool on);
  void PlayClip(const eng::AudioClipRef& clip);
  void ShowCount();
};
