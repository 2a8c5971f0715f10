#pragma once
// Choose a number with + and -, then submit it. The number starts below zero, unshown; minus
// never takes it below 0 (it counts squares).
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"

class Level40 : public BaseLevel {
 public:
  Level40();

  eng::Handle<eng::Text> mainText;
  std::string correctAnswer = "5";
  eng::Handle<CorrectImage> correctImage;
  int value = -1;
  eng::AudioClipRef clickSound;
  eng::AudioClipRef rightSoud;
  eng::AudioClipRef wrongSound;

  void PlusValue();
  void MinusValue();
  void Submit();

 private:
  // Set by the right answer: later presses must not change the number or report again.
  bool isSolved = false;
  void ButtonFeedback();
  void HideCross();
};
