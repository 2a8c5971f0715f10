#pragma once
// A riddle answered with buttons; the verdict is the level's CorrectImage and the clicked
// answer is tinted.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"

class Level34 : public BaseLevel {
 public:
  Level34();

  eng::Handle<CorrectImage> ansChecker;
  eng::Color wrongColor;
  eng::Color rightColor;
  eng::Color defaultColor;
  eng::Handle<eng::Object> question;
  std::vector<eng::Handle<eng::Button>> allAns;
  eng::Handle<eng::Object> storeRef;
  eng::AudioClipRef correct;
  eng::AudioClipRef wrong;

  void CheckAns(bool isTrue);
  void RemoveTick();
  // Bound in the scene; places nothing.
  void TickPos(int) {}

 protected:
  void OnStart() override;
};
