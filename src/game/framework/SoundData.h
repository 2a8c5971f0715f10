#pragma once
// One named sound of a level's sound set: the clip, its volume and whether it loops.
#include "engine/audio/AudioClip.h"

struct SoundData {
  eng::AudioClipRef clip;  // none: the record plays nothing
  float volume = 1.0f;
  bool loop = false;  // true: a registered loop that a stop operation ends
};
