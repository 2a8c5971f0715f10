#pragma once
// The scene's sound manager: a fixed pool of effect channels, one drag channel and an
// optional music channel, gated by the "Sound" and "Music" switches. Level sound sets
// derive from it and add SoundData records with Play/Stop operations.
#include <map>
#include <string>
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

  // A record of a sound set with the names of its play and (for loops) stop operations.
  struct SoundRecord {
    std::string field;
    SoundData* data = nullptr;
    std::string play;
    std::string stop;  // empty: the record has no stop operation
  };
  // The records the set declared, in declaration order (empty for the plain manager).
  const std::vector<SoundRecord>& Records() const { return records_; }

 protected:
  // Declares one record of a sound set: exposes `play` (and `stop` when given) as named
  // operations that play (stop) `data`, and lists the record in Records().
  void DeclareSound(std::string field, SoundData& data, std::string play, std::string stop = {});

  void OnCreate() override;
  void OnStart() override;

 private:
  eng::AudioSource* GetAvailableAudioSource();

  std::vector<SoundRecord> records_;
};
