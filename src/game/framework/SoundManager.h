#pragma once
// The scene's sound manager: a fixed pool of effect channels, one drag channel and an
// optional music channel, gated by the "Sound" and "Music" switches. Level sound sets
// derive from it and add SoundData records with Play/Stop operations.
#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "game/framework/SoundData.h"

class SoundManager : public eng::Component {
 public:
  static eng::Handle<SoundManager> Instance;

  eng::Handle<eng::AudioSource> BG_Music;
  eng::Handle<eng::AudioSource> dragEffectSource;
  std::vector<eng::Handle<eng::AudioSource>> soundEffectSources;
  // Which pool channel plays which registered looping clip (clips compare by identity).
  std::map<eng::AudioClipRef, eng::Handle<eng::AudioSource>> loopingSfxSources;
  eng::AudioClipRef clickSoundClip;

  void PlaySoundEffect(const eng::AudioClipRef& clip, float volume);
  void PlayDragSoundEffect(const eng::AudioClipRef& clip, float volume);
  void StopDragSoundEffect();
  void PlayLoopingSoundEffect(const eng::AudioClipRef& clip, float volume);
  void StopLoopingSoundEffect(const eng::AudioClipRef& clip);
  void ApplyChanges();
  void PlayClickSoundFunc();
  virtual void PlaySoundData(const SoundData& sound);
  virtual void StopSoundData(const SoundData& sound);
  void PlayBGMusic();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  eng::AudioSource* GetAvailableAudioSource();
};
