#pragma once
// Stop the leak: the drum only catches drips; turning the valve wheel shuts the water off.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/drag/BasicDrag.h"

class Level72_StopLeak : public BaseLevel {
 public:
  Level72_StopLeak();

  eng::AudioClipRef dippingClip;  // the drip loop
  eng::AudioClipRef spinHandleClip;
  eng::Handle<eng::Button> wheel;
  eng::Handle<BasicDrag> drum;
  eng::Handle<eng::Object> leakingWater;
  eng::Handle<eng::Object> girl;
  eng::Handle<eng::Object> girlHappy;
  eng::AudioClipRef girlHappyClip;
  eng::Handle<CorrectImage> correctImage;

  // The valve wheel was tapped.
  void TapWheel();
  void ShowCorrectImage();

 protected:
  void OnStart() override;

 private:
  void LeakStopped();
};
