#pragma once
// The end-screen panel of a level scene: the completion line, and Next, which advances the
// stored level numbers and loads the next level (starting over after the last one).
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "game/framework/LevelDatabase.h"

class EndScreen : public eng::Component {
 public:
  LevelDatabaseRef levelDatabase;
  eng::Handle<eng::Text> levelCompletedText;
  eng::Handle<eng::Object> NextBtn;
  // The coins this completion pays, on a badge of their own; hidden when it pays none.
  eng::Handle<eng::Text> coinsEarnedText;
  eng::Handle<eng::Object> coinsEarnedBadge;

  // Advances once per scene: the Next button and the skip reward share it, and a second
  // call (a duplicated reward, or one in the frame of a Next tap) would skip a level.
  void NextBtnFunc();
  void ShowCoinsEarned(int coins);
  void LoadCurrentLevel();

 protected:
  void OnShow() override;

 private:
  bool advanced_ = false;
};
