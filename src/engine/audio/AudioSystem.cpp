/*
 * Turns polled source state into output calls by comparing this frame's snapshot with voices_, the
 * previous one. Sources that dropped out by ending, stopping or pausing get a Stop; new ones, or
 * ones with a new serial or clip, get a Start; the rest get just the settings that changed. The
 * snapshot is kept even without an output, so voices() stays current.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {}

AudioSystem::~AudioSystem() {
  if (!output_) return;
  for (auto& v : voices_) output_->Stop(v.id);
}

void AudioSystem::SetOutput(std::shared_ptr<AudioOutput> output) {
  if (output_)
    for (auto& v : voices_) output_->Stop(v.id);
  output_ = std::move(output);
  // The new output hears everything that plays now as a start at the next sync.
  voices_.clear();
}

uint64_t AudioSystem::Register(AudioSource& source) {
  // Pre-increment makes the first id 1, leaving 0 for a source not yet registered.
  uint64_t id = ++nextId_;
  sources_.push_back({id, Handle<AudioSource>(source)});
  return id;
}

void AudioSystem::Unregister(AudioSource& source) {
  uint64_t id = source.outputId();
  std::erase_if(sources_, [&](const Entry& e) { return e.id == id || !e.source; });
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const AudioVoice& v) { return v.id == id; });
  if (it == voices_.end()) return;
  // Removed here so that the next Sync does not send a second Stop for this id.
  voices_.erase(it);
  if (output_) output_->Stop(id);
}

void AudioSystem::Sync() {
  std::vector<AudioVoice>& now = scratch_;  // reused, so a frame allocates nothing
  now.clear();
  std::erase_if(sources_, [](const Entry& e) { return !e.source; });
  for (auto& e : sources_) {
    AudioSource& s = *e.source;
    s.Settle();
    if (!s.isPlaying()) continue;
    now.push_back({e.id, s.clip(), s.volume(), s.loop(), s.mute(), s.time(), s.playSerial()});
  }
  if (output_) {
    for (auto& old : voices_) {
      bool still = std::any_of(now.begin(), now.end(), [&](const AudioVoice& v) { return v.id == old.id; });
      if (!still) output_->Stop(old.id);
    }
    for (auto& v : now) {
      auto it = std::find_if(voices_.begin(), voices_.end(), [&](const AudioVoice& o) { return o.id == v.id; });
      if (it == voices_.end() || it->playSerial != v.playSerial || it->clip != v.clip) {
        output_->Start(v);
        // Start already carried volume, mute and loop, so the comparisons below are skipped.
        continue;
      }
      if (it->volume != v.volume) output_->SetVolume(v.id, v.volume);
      if (it->mute != v.mute) output_->SetMute(v.id, v.mute);
      if (it->loop != v.loop) output_->SetLoop(v.id, v.loop);
    }
  }
  // Hands the old snapshot's storage to scratch_ for the next frame.
  std::swap(voices_, now);
}

}  // namespace eng
