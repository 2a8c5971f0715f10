#pragma once
// A question in two parts: a right answer to the first part brings the second.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BaseLevel.h"

class Level11 : public BaseLevel {
 public:
  Level11();

  float showAnsDelay = 1;
  eng::Handle<eng::Image> ansChecker;
  eng::Color wrongColor;
  eng::Color rightColor;
  eng::Color defaultColor;
  eng::Handle<eng::Object> question;
  std::vector<eng::Handle<eng::Button>> allAns;  // hidden at start
  std::vector<eng::SpriteRef> ansCheck;          // 0 the cross, 1 the tick
  eng::Handle<eng::Object> storeRef;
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
