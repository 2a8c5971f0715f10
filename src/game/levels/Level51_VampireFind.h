#pragma once
// Find the vampire with the magnifier: it counts only while the player moves the glass.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/drag/BasicDrag.h"

class Level51_VampireFind : public BaseLevel {
 public:
  Level51_VampireFind();

  eng::Handle<BasicDrag> magnifire;  // its parent's local units are reference pixels
  eng::Handle<eng::Object> vampireImg;
  eng::Handle<eng::Object> vampireSprite;
  eng::AudioClipRef vampireClip;
  eng::Handle<CorrectImage> correctImage;

  // The magnifier touched the vampire.
  void FoundVampire();
  void ShowCorrectImage();
};
