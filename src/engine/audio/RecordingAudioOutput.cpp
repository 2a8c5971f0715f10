/*
 * Appends each output call to one list in arrival order, so a test can check both what was sent
 * and its sequence; Count and Started scan that list without changing it.
 */
#include "engine/audio/RecordingAudioOutput.h"

#include <algorithm>

namespace eng {

void RecordingAudioOutput::Start(const AudioVoice& voice) {
  // The values are positional, so their order must match Call's fields: loop lands in flag, and a
  // null clip is recorded with an empty name.
  calls_.push_back({Kind::Start, voice.id, voice.clip ? voice.clip->name() : std::string(), voice.volume,
                    voice.loop, voice.mute, voice.position});
}

void RecordingAudioOutput::Stop(uint64_t id) { calls_.push_back({Kind::Stop, id}); }

void RecordingAudioOutput::SetVolume(uint64_t id, float volume) {
  // Fields not named keep Call's defaults, so clip stays empty and position 0.
  calls_.push_back({.kind = Kind::Volume, .id = id, .volume = volume});
}

void RecordingAudioOutput::SetMute(uint64_t id, bool mute) {
  calls_.push_back({.kind = Kind::Mute, .id = id, .flag = mute});
}

void RecordingAudioOutput::SetLoop(uint64_t id, bool loop) {
  calls_.push_back({.kind = Kind::Loop, .id = id, .flag = loop});
}

size_t RecordingAudioOutput::Count(Kind kind) const {
  return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.kind == kind; }));
}

size_t RecordingAudioOutput::Count(Kind kind, uint64_t id) const {
  return static_cast<size_t>(
      std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.kind == kind && c.id == id; }));
}

std::vector<std::string> RecordingAudioOutput::Started() const {
  std::vector<std::string> out;
  for (auto& c : calls_)
    if (c.kind == Kind::Start) out.push_back(c.clip);
  return out;
}

}  // namespace eng
