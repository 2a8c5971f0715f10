#pragma once
// Tap the buttons in the right order: every tap counts and shows its number; the answer is
// judged after the last one.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"

class Level45_TapInOrder : public BaseLevel {
 public:
  Level45_TapInOrder();

  // By button index; entries the sequence does not use may stay empty.
  std::vector<eng::Handle<eng::Button>> OrderButtons;
  std::vector<eng::Handle<eng::Object>> CounterHolder;  // its first child's text shows the tap number
  eng::Handle<eng::Object> correctOrderImg;
  eng::Handle<CorrectImage> correctImage;
  eng::AudioClipRef tapClip;
  std::vector<int> correctSequence{1, 2, 3, 4, 5, 6, 7, 8};
  int currentIndex = 0;
  int counter = 0;

  void TapFunction(int buttonIndex);
  void SubmitFunction();
  void ShowCorrectImage();
};
