#pragma once
// A riddle on a plain component: it never calls the HUD, and a right answer ends with the
// level's own complete panel, whose Next leads on as the end screen's does.
#include <vector>

#include "engine/core/Component.h"
#include "game/levels/AnswerChoice.h"

class Level10 : public eng::Component, public AnswerChoiceFields {
 public:
  Level10();

  // The question, its answers and the verdict picture: AnswerChoiceFields.
  eng::Handle<eng::Object> CompletePanel;

  void CheckAns(bool isTrue);
  void RemoveTick();

 protected:
  void OnStart() override;

 private:
  eng::Routine EnableCompletePanel();
};
