#pragma once
// A girl crying in the dark: the cape and the tool break on her; only the light saves her.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/drag/DragComponent.h"

class Level71_SaveHer : public BaseLevel {
 public:
  Level71_SaveHer();

  eng::Handle<DragComponent> cap;   // the cape: a decoy
  eng::Handle<DragComponent> tool;  // the tool: a decoy
  eng::SpriteRef capDamage;
  eng::SpriteRef toolDamage;
  std::vector<eng::Handle<DragComponent>> drags;
  eng::Handle<eng::Object> girl;
  eng::Handle<eng::Object> girlHappy;
  eng::Handle<eng::SpriteRenderer> eyesLayer;   // the glowing eyes in the dark
  eng::Handle<eng::SpriteRenderer> blackLayer;  // the dark itself
  eng::Handle<CorrectImage> correctImage;
  eng::AudioClipRef girlCryingClip;
  eng::AudioClipRef girlHappyClip;
  eng::AudioClipRef catClip;

  eng::Vec2 capOldPos;
  eng::Vec2 toolOldPos;
  bool isLevelComplete = false;

  void PlayGirlCryingSound();
  void OnSavedGirl();
  void DamageCape();
  void DamageTool();
  void ActivateHappyGirl();
  void ShowCorrectImage();

 protected:
  void OnStart() override;

 private:
  void Damage(DragComponent* decoy, const eng::SpriteRef& broken, eng::Vec2 home);
};
