#pragma once
// Where playing sources are heard. The desktop player implements this over its mixer; the
// AudioSystem tells it, once a frame, which sources started, stopped or changed. Without an
// output the sources keep their state all the same.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace eng {

// One playing source as the output sees it.
struct AudioVoice {
  uint64_t id = 0;        // stable for the life of the source
  AudioClipRef clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  double position = 0;    // seconds into the clip
  uint64_t playSerial = 0;  // bumped by each Play / UnPause: a new start
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the voice's clip at its position. Start on an id that is already sounding
  // replaces what it plays (a Play on a playing source restarts it).
  virtual void Start(const AudioVoice& voice) = 0;
  // Stops the id; also sent when a one-shot clip has ended on its own.
  virtual void Stop(uint64_t id) = 0;
  virtual void SetVolume(uint64_t id, float volume) = 0;
  virtual void SetMute(uint64_t id, bool mute) = 0;
  virtual void SetLoop(uint64_t id, bool loop) = 0;
};

}  // namespace eng
