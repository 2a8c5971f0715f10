/*
 * Keeps one music player alive across scene loads, with mute following the stored music setting.
 */
#include "game/framework/BGSound.h"

#include "engine/core/Engine.h"
#include "game/framework/Preferences.h"

eng::Handle<BGSound> BGSound::instance;

void BGSound::OnCreate() {
  // A reloaded scene brings another copy, which removes itself before touching the music.
  if (instance && instance.get() != this) {
    engine().Destroy(object());
    return;
  }
  instance = this;
  engine().KeepAcrossLoads(object());
  ApplyPreferences();
  PlayBGM();
}

void BGSound::PlayBGM() {
  if (!source) return;
  source->SetClip(bgm);
  source->Play();
}

void BGSound::ApplyPreferences() {
  if (source) source->SetMute(Preferences::MusicState() == 0);
}
