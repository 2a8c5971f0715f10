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

  void NextBtnFunc();
  void LoadCurrentLevel();

 protected:
  void OnShow() override;
};
