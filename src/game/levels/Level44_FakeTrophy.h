#pragma once
// Find the fake trophy: the fake one melts in the fire. Its drop starts the melt a second
// later; the tick follows a second after that.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/drag/BasicDrag.h"

class Level44_FakeTrophy : public BaseLevel {
 public:
  Level44_FakeTrophy();

  std::vector<eng::Handle<BasicDrag>> trophies;
  eng::AudioClipRef meltClip;
  eng::Handle<eng::Object> meltTrophy;  // the melted picture, faded in from transparent
  eng::Handle<CorrectImage> correctImage;
  // Where the fake trophy rests while it melts; empty: it stays where it entered the fire.
  eng::Handle<eng::Object> fire;

  // The fake trophy is in the fire.
  void InFireRange();
  void meltWithDelay();
  void ShowCorrectImage();

 private:
  bool inFire_ = false;  // the fire keeps the fake trophy from its first touch on
};
