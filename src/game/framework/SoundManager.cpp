/*
 * Plays effects on a shared pool of channels, with drag sounds and music on channels of their own.
 * Each request reads the stored switch first, so a sound asked for while its switch is off is
 * dropped, not queued. One-shots and loops draw on the same pool, and loopingSfxSources remembers
 * which channel a loop took so that it can be stopped by its clip. Sounds already running follow a
 * changed switch only through ApplyChanges.
 */
#include "game/framework/SoundManager.h"

#include "engine/core/Engine.h"
#include "game/framework/Preferences.h"

eng::Handle<SoundManager> SoundManager::Instance;

void SoundManager::OnCreate() {
  // A later manager removes its own object and leaves Instance with the living one.
  if (Instance && Instance.get() != this) {
    engine().Destroy(object());
    return;
  }
  Instance = this;
}

void SoundManager::OnStart() { PlayBGMusic(); }

// The exposed operations keep a pointer to data, so the record must outlive them and stay at its
// address. The names are moved into records_ only after Expose has used them.
void SoundManager::DeclareSound(std::string field, SoundData& data, std::string play, std::string stop) {
  SoundData* record = &data;
  Expose(play, [this, record] { PlaySoundData(*record); });
  if (!stop.empty()) Expose(stop, [this, record] { StopSoundData(*record); });
  records_.push_back({std::move(field), record, std::move(play), std::move(stop)});
}

void SoundManager::PlayBGMusic() {
  if (Preferences::MusicState() != 0 && BG_Music) BG_Music->Play();
}

eng::AudioSource* SoundManager::GetAvailableAudioSource() {
  for (auto& s : soundEffectSources)
    if (s && !s->isPlaying()) return s.get();
  // Every channel busy: the first one is cut off rather than a channel being created.
  if (!soundEffectSources.empty()) return soundEffectSources.front().get();
  return nullptr;
}

void SoundManager::PlaySoundEffect(const eng::AudioClipRef& clip, float volume) {
  if (Preferences::SoundState() == 0 || !clip) return;
  auto* source = GetAvailableAudioSource();
  if (!source) return;
  source->SetClip(clip);
  source->SetVolume(volume);
  // The channel may still carry the loop flag of a loop that was cut off.
  source->SetLoop(false);
  source->Play();
}

void SoundManager::PlayDragSoundEffect(const eng::AudioClipRef& clip, float volume) {
  if (Preferences::SoundState() == 0 || !clip || !dragEffectSource) return;
  // The drag channel keeps the volume the scene gave it.
  dragEffectSource->SetClip(clip);
  if (!dragEffectSource->isPlaying()) dragEffectSource->Play();
}

void SoundManager::StopDragSoundEffect() {
  if (dragEffectSource) dragEffectSource->Stop();
}

void SoundManager::PlayLoopingSoundEffect(const eng::AudioClipRef& clip, float volume) {
  // A clip stays registered until StopLoopingSoundEffect erases it, so a repeated request takes no
  // second channel.
  if (Preferences::SoundState() == 0 || !clip || loopingSfxSources.contains(clip)) return;
  auto* source = GetAvailableAudioSource();
  if (!source) return;
  source->SetClip(clip);
  source->SetVolume(volume);
  source->SetLoop(true);
  source->Play();
  loopingSfxSources[clip] = source;
}

void SoundManager::StopLoopingSoundEffect(const eng::AudioClipRef& clip) {
  if (!clip) return;
  auto it = loopingSfxSources.find(clip);
  if (it == loopingSfxSources.end()) return;
  // The entry may be stale (its channel taken by a later one-shot): that channel stops.
  if (auto* source = it->second.get()) {
    source->Stop();
    source->SetLoop(false);
  }
  loopingSfxSources.erase(it);
}

void SoundManager::ApplyChanges() {
  if (Preferences::MusicState() == 1) {
    if (BG_Music) BG_Music->Play();
  } else if (BG_Music) {
    BG_Music->Stop();
  }
  const bool mute = Preferences::SoundState() == 0;
  // A muted loop keeps its channel and its registration, and unmuting lets it be heard again.
  for (auto& s : soundEffectSources)
    if (s) s->SetMute(mute);
}

void SoundManager::PlayClickSoundFunc() { PlaySoundEffect(clickSoundClip, 1); }

void SoundManager::PlaySoundData(const SoundData& sound) {
  if (!sound.clip) return;
  if (sound.loop)
    PlayLoopingSoundEffect(sound.clip, sound.volume);
  else
    PlaySoundEffect(sound.clip, sound.volume);
}

void SoundManager::StopSoundData(const SoundData& sound) {
  // One-shots are left to run out.
  if (sound.clip && sound.loop) StopLoopingSoundEffect(sound.clip);
}
