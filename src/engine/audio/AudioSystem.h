#pragma once
// Mirrors audio sources to an AudioOutput. Sources register when created; once a frame (the
// late phase) the system takes a snapshot of the playing ones and tells the output what
// started, stopped or changed since the last frame. A destroyed source is stopped at once.
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace eng {

class Engine;
class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  // Last of the late phase, so sounds that animation events start are heard this frame.
  int order() const override { return 1000; }

  // The output that hears the sources (nullptr: none). Shared so that it outlives the
  // engine's last stop calls.
  void SetOutput(std::shared_ptr<AudioOutput> output);
  const std::shared_ptr<AudioOutput>& output() const { return output_; }

  // The playing sources as of the last sync, in creation order.
  const std::vector<AudioVoice>& voices() const { return voices_; }
  // Compares the sources with the last snapshot and tells the output. Runs in Late().
  void Sync();

  void Late() override { Sync(); }

  // Called by AudioSource.
  uint64_t Register(AudioSource& source);
  void Unregister(AudioSource& source);

 private:
  struct Entry {
    uint64_t id;
    Handle<AudioSource> source;
  };
  Engine& engine_;
  std::shared_ptr<AudioOutput> output_;
  std::vector<Entry> sources_;
  std::vector<AudioVoice> voices_;
  std::vector<AudioVoice> scratch_;  // the next snapshot, built in reused storage
  uint64_t nextId_ = 0;
};

}  // namespace eng
