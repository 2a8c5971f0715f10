#pragma once
// The letter kit's level script: accepts the typed word, recolours it, merges two pieces into
// the solution object and completes the level.
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/framework/BaseLevel.h"

class KeyboardController;

class AnswerChecker : public BaseLevel {
 public:
  AnswerChecker();

  std::string correctAnswer;
  eng::Handle<eng::Object> correctImg;
  eng::Handle<eng::Object> winPanel;
  eng::Handle<KeyboardController> keyboard;
  eng::Handle<eng::Object> finalObj;
  std::vector<eng::Handle<eng::Object>> margeObj;
  eng::Handle<eng::Object> margeParti;

  // Case is ignored; spaces count.
  void CheckAnswer(const std::string& playerAnswer);
  const std::string& GetCorrectAnswer() const { return correctAnswer; }
  void LevelFailed() override;

 private:
  void ShowTick();
  eng::Routine Merge();
};
