#pragma once
// The letter kit's keyboard: fills one slot per letter of the answer, left to right, and
// hands a full word to the AnswerChecker. Dead while Preferences::iskeyboardInput is false.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

class AnswerChecker;

class KeyboardController : public eng::Component {
 public:
  std::vector<eng::Handle<eng::Text>> characterTexts;
  eng::Color textColor;
  eng::Color correctAnsColor;
  eng::Handle<AnswerChecker> answerChecker;
  std::vector<eng::Handle<eng::Button>> back_Reset_Btn;
  int currentIndex = 0;
  std::string correctAnswer;
  eng::AudioClipRef keyTapSound;
  eng::AudioClipRef finalObjSound;

  void TypeCharacter(const std::string& character);
  void TypeNextCorrectCharacter();
  void Backspace();
  void ClearAll();
  void CorrectAnsColor();

 protected:
  void OnStart() override;

 private:
  std::string Typed() const;
  bool AllFilled() const;
  void ShowEditButtons();
  void HideEditButtons();
  void FadeEditButtons(float alpha, eng::Ease ease);
};
