#pragma once
// The splash: its loading bar runs for splashTime, then the scene of the stored current
// level loads. Disabled in the first scene until the age gate enables it.
#include "engine/core/Component.h"
#include "game/framework/LevelDatabase.h"

class Splash : public eng::Component {
 public:
  LevelDatabaseRef levelDatabase;
  eng::Handle<eng::Object> fillbar;  // the bar's moving part, travelling to world x = 0
  float splashTime = 2.5f;

 protected:
  void OnStart() override;

 private:
  void LoadStoredLevel();
};
