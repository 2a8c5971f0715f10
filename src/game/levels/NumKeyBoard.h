#pragma once
// The number kit's level script: a keypad with a display of at most four characters; submit
// judges the code, a wrong code shows the cross and clears the display a second later.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"

class NumKeyBoard : public BaseLevel {
 public:
  NumKeyBoard();

  eng::Handle<eng::Text> displayText;
  std::string correctAnswer = "9046";
  eng::Handle<eng::Object> CompletePanel;
  eng::Handle<CorrectImage> ansChecker;
  eng::AudioClipRef tapSound;
  eng::AudioClipRef wrongSound;
  std::string userInput;

  static constexpr size_t kMaxDigits = 4;

  void AddNumber(const std::string& num);
  void CheckAnswer();
  void ClearAll();
  void CompleteLevel();

 private:
  void RemoveTick();
};
