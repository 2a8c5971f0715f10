#pragma once
// Hears the engine's audio sources through SDL_mixer: one mixer channel per playing source,
// one chunk per clip. A voice that starts partway (a resumed source) plays a chunk of its
// own made from the rest of the clip. A master mute (window unfocused) silences every channel.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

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
  // A voice's own chunk over bytes it owns; freeing it halts the channel still playing it.
  struct OffsetChunk {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    OffsetChunk() = default;
    OffsetChunk(const OffsetChunk&) = delete;
    OffsetChunk& operator=(const OffsetChunk&) = delete;
    ~OffsetChunk();
  };
  struct Voice {
    int channel = -1;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    Uint32 startedMs = 0;
    double length = 0;
    double startPosition = 0;  // seconds into the clip when the channel started
    std::shared_ptr<OffsetChunk> offsetChunk;
  };
  MixerAudioOutput() = default;
  Mix_Chunk* ChunkFor(const eng::AudioClipRef& clip);
  // The chunk that plays `voice` from its position; null when nothing of it is left.
  Mix_Chunk* ChunkAt(const eng::AudioVoice& voice, std::shared_ptr<OffsetChunk>& own);
  bool Owns(uint64_t id, const Voice& v) const;
  void ApplyVolume(const Voice& v);

  std::map<const eng::AudioClip*, std::pair<eng::AudioClipRef, Mix_Chunk*>> chunks_;
  std::map<uint64_t, Voice> voices_;
  std::map<int, uint64_t> channelOwner_;
  bool masterMute_ = false;
};

}  // namespace player
