#pragma once
// The newer level base: owns the verdict image and offers delayed correct / wrong /
// restart / complete requests, completing at most once per scene.
#include "engine/core/Component.h"
#include "game/framework/CorrectImage.h"

class CommonLevel : public eng::Component {
 public:
  CommonLevel();

  eng::Handle<CorrectImage> correct;
  float endScreenDelay = 1.0f;
  bool isEnd = false;

  virtual void CallLevelComplete();
  virtual void CallCorrect(float delay);
  virtual void CallWrong(float delay);
  virtual void CallRestart(float delay);
  virtual void LevelComplete();
  virtual void Correct();
  virtual void Wrong();
  virtual void RestartAfterWrong();

 private:
  virtual void showEndScreen();
};
