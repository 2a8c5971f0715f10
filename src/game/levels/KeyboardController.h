#pragma once
// The letter kit's keyboard: fills one slot per letter of the answer, left to right, and
// hands a full word to the AnswerChecker. Dead while Preferences::iskeyboardInput is false.
// A full word that is not the answer shakes the row of slots with a dull sound, so the
// player knows it was read and refused. A revealed letter may cost coins (revealPrice).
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
  // The row that shakes, and the sound, when a full word is not the answer (both optional).
  eng::Handle<eng::Object> slotRow;
  eng::AudioClipRef wrongWordSound;
  // The price of one revealed letter in coins (0: free), and the line that says what a
  // reveal costs, or that the balance is short (optional).
  int revealPrice = 0;
  eng::Handle<eng::Text> revealNote;

  void TypeCharacter(const std::string& character);
  void TypeNextCorrectCharacter();
  // The reveal button: pays revealPrice and reveals the next letter; with too few coins it
  // says so and reveals nothing. Nothing is charged when every letter is already right.
  void BuyNextCorrectCharacter();
  // The line the reveal button shows normally ("Reveal a letter" with its price).
  std::string RevealOffer() const;
  void Backspace();
  void ClearAll();
  void CorrectAnsColor();

 protected:
  void OnStart() override;

 private:
  std::string Typed() const;
  bool AllFilled() const;
  int FirstEmptySlot() const;
  bool EveryLetterRight() const;
  void RefuseWord();
  void ShowEditButtons();
  void HideEditButtons();
  void FadeEditButtons(float alpha, eng::Ease ease);

  eng::Vec3 rowRest_{};  // where the slot row sits between shakes
};
