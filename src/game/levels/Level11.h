#pragma once
// A question in two parts: a right answer to the first part brings the second.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/framework/BaseLevel.h"
#include "game/levels/AnswerChoice.h"

class Level11 : public BaseLevel, public AnswerChoiceFields {
 public:
  Level11();

  // The question, its answers and the verdict picture: AnswerChoiceFields.
  std::vector<eng::Handle<eng::Object>> questionPart;
  eng::AudioClipRef correct;
  eng::AudioClipRef wrong;
  int QuestionPartIndex = 0;

  void CheckAns(bool isTrue);
  void RemoveTick();
  void EnableNextPart();

 protected:
  void OnStart() override;
};
