#pragma once
// The number kit's level script: a keypad with a display of at most four characters; submit
// judges the code, a wrong code shows the cross and clears the display a second later. What
// is left of an earlier answer (its cross, its clear) never undoes a later one: typing again
// takes the wrong code away at once, and a new submit cancels the last one's clean-up.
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
  // Takes the last digit back (the desktop's Backspace).
  void DeleteLast();
  void CompleteLevel();

 private:
  // Set by the right code: the keypad is done.
  bool isSolved = false;
  void RemoveTick();
  // A wrong code is still shown, its cross up: the next key press starts afresh.
  void ClearWrongCodeNow();
};
