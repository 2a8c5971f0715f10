#pragma once
// An AudioOutput that records what it is told, for tests of the engine and the game.
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace eng {

class RecordingAudioOutput : public AudioOutput {
 public:
  enum class Kind { Start, Stop, Volume, Mute, Loop };
  struct Call {
    Kind kind = Kind::Start;
    uint64_t id = 0;
    std::string clip{};  // Start: the clip's name
    float volume = 0;  // Start, Volume
    bool flag = false; // Start: loop; Mute: mute; Loop: loop
    bool mute = false; // Start
    double position = 0;
  };

  void Start(const AudioVoice& voice) override;
  void Stop(uint64_t id) override;
  void SetVolume(uint64_t id, float volume) override;
  void SetMute(uint64_t id, bool mute) override;
  void SetLoop(uint64_t id, bool loop) override;

  const std::vector<Call>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  size_t Count(Kind kind) const;
  size_t Count(Kind kind, uint64_t id) const;
  // Names of the clips started, in order.
  std::vector<std::string> Started() const;

 private:
  std::vector<Call> calls_;
};

}  // namespace eng
