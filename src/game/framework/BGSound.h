#pragma once
// The game's background music: one player that survives scene loads, started once and
// switched only by muting, so the track keeps its place.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class BGSound : public eng::Component {
 public:
  static eng::Handle<BGSound> instance;

  eng::AudioClipRef bgm;
  eng::Handle<eng::AudioSource> source;

  void PlayBGM();
  void ApplyPreferences();

 protected:
  void OnCreate() override;
};
