#pragma once
// The older level base: the script draws its own verdict and timing; the base hands a
// solved level to the HUD after endScreenDelay and reloads a lost one after failReloadDelay.
#include "engine/core/Component.h"

class BaseLevel : public eng::Component {
 public:
  BaseLevel();

  float correctImageDelay = 1.0f;  // for the scripts' own verdict; the base does not read it
  float endScreenDelay = 1.0f;
  float failReloadDelay = 2.5f;

  virtual void StartLevel() {}
  virtual void LevelComplete();
  virtual void LevelFailed();

 private:
  virtual void showEndScreen();
  virtual void ReloadLevelOnFail();
};
