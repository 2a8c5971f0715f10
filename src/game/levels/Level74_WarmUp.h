#pragma once
// Warm the soup with the torch.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "engine/physics/Collider2D.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/DragComponent.h"
#include "game/kit/triggers/TriggerStayEvent.h"

class Level74_WarmUpSounds : public SoundManager {
 public:
  Level74_WarmUpSounds();

  SoundData boiling;
  SoundData girlWoho;
  SoundData switchEffect;

  void PlayBoil();
  void PlayGirlWoho();
  void PlaySwitch();
  void StopBoil();

 protected:
  void OnStart() override;
};

// The soup warms while the torch's light stays on it; the stay zone keeps the time it has
// had, and once that reaches its trigger time the girl is warm.
class Level74_WarmUp : public CommonLevel {
 public:
  Level74_WarmUp();

  static constexpr float kOnAngle = 0;
  static constexpr float kOffAngle = 25;

  eng::Handle<Level74_WarmUpSounds> sound;
  eng::Handle<DragComponent> torch;
  eng::Handle<eng::Object> torchlight;
  eng::Handle<CommonA::TriggerStayEvent> soupTriggerStay;
  eng::Handle<eng::Object> torchPoint;  // where the torch is put down at the end
  eng::Handle<eng::Object> girlBefore;
  eng::Handle<eng::Object> girlAfter;
  float value = 0;

  void TorchOn();
  void TorchOff();
  void WarmUpComplete();

 protected:
  void OnUpdate() override;

 private:
  void Turn(float angle);
};
