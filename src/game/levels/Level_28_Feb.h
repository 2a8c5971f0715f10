#pragma once
// A riddle about the months, answered with buttons that appear one by one.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BaseLevel.h"

class Level_28_Feb : public BaseLevel {
 public:
  Level_28_Feb();

  float showAnsDelay = 1;
  eng::Handle<eng::Image> ansChecker;
  eng::Color wrongColor;
  eng::Color rightColor;
  eng::Color defaultColor;
  eng::Handle<eng::Object> question;
  std::vector<eng::Handle<eng::Button>> allAns;  // hidden at start
  std::vector<eng::SpriteRef> ansCheck;          // 0 the cross, 1 the tick
  eng::Handle<eng::Object> storeRef;
  eng::AudioClipRef correct;
  eng::AudioClipRef wrong;

  void CheckAns(bool isTrue);
  void RemoveTick();

 protected:
  void OnStart() override;
};
