#pragma once
// A riddle about the months, answered with buttons that appear one by one.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/framework/BaseLevel.h"
#include "game/levels/AnswerChoice.h"

class Level_28_Feb : public BaseLevel, public AnswerChoiceFields {
 public:
  Level_28_Feb();

  // The question, its answers and the verdict picture: AnswerChoiceFields.
  eng::AudioClipRef correct;
  eng::AudioClipRef wrong;

  void CheckAns(bool isTrue);
  void RemoveTick();

 protected:
  void OnStart() override;
};
