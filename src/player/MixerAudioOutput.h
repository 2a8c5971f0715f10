#pragma once
// Hears the engine's audio sources through SDL_mixer: one mixer channel per playing source,
// one chunk per clip. A master mute (window unfocused) silences every channel.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace player {

class MixerAudioOutput : public eng::AudioOutput {
 public:
  // Opens the audio device; nothing (and one line in the log) when there is none.
  static std::shared_ptr<MixerAudioOutput> Open(eng::Logger& log);
  ~MixerAudioOutput() override;

  void Start(const eng::AudioVoice& voice) override;
  void Stop(uint64_t id) override;
  void SetVolume(uint64_t id, float volume) override;
  void SetMute(uint64_t id, bool mute) override;
  void SetLoop(uint64_t id, bool loop) override;
  void SetMasterMute(bool mute);

 private:
  struct Voice {
    int channel = -1;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    Uint32 startedMs = 0;
    double length = 0;
  };
  MixerAudioOutput() = default;
  Mix_Chunk* ChunkFor(const eng::AudioClipRef& clip);
  bool Owns(uint64_t id, const Voice& v) const;
  void ApplyVolume(const Voice& v);

  std::map<const eng::AudioClip*, std::pair<eng::AudioClipRef, Mix_Chunk*>> chunks_;
  std::map<uint64_t, Voice> voices_;
  std::map<int, uint64_t> channelOwner_;
  bool masterMute_ = false;
};

}  // namespace player
