#pragma once
// Mask the boy so the gang cannot tell who he is: dropping the mask on him is the win.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"

class Level43_GangAttack : public BaseLevel {
 public:
  Level43_GangAttack();

  eng::Handle<eng::Object> mask;
  eng::Handle<eng::Object> boy;
  eng::Handle<eng::Object> boy_masked;
  eng::AudioClipRef gangLaughClip;
  eng::Handle<CorrectImage> correctImage;

  // The mask reached the boy.
  void PlaceMask();
  void ShowCorrectImage();
};
