#pragma once
// A sound: 16-bit mono PCM at 44100 Hz with a name. Clips are immutable and shared; two
// clips are the same sound only when they are the same object (the sound manager maps
// clip -> channel by identity), so a clip cannot be copied.
//
// A clip can also be made before its samples: its length is known up front and the samples
// are synthesized the first time someone asks for them (the mixer, when it first plays the
// clip, or a warm-up thread ahead of that). Everything that only needs the length (the
// audio sources' is-playing answers) never synthesizes.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  using SampleMaker = std::function<std::vector<int16_t>()>;

  AudioClip(std::string name, std::vector<int16_t> samples);
  // A clip of `sampleCount` samples that `make` synthesizes on first use. Whatever `make`
  // returns is cut or padded with silence to that length, so the length never changes
  // under a playing source; a `make` that throws gives silence.
  AudioClip(std::string name, size_t sampleCount, SampleMaker make);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  // The samples, synthesized on the first call (from any thread; a second caller waits for
  // the first).
  const std::vector<int16_t>& samples() const;
  // True once the samples exist (no call synthesizes).
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  size_t sampleCount() const { return sampleCount_; }
  int frequency() const { return kSampleRate; }
  int channels() const { return 1; }
  // Seconds of sound.
  float length() const { return static_cast<float>(lengthSeconds()); }
  double lengthSeconds() const { return static_cast<double>(sampleCount_) / kSampleRate; }

 private:
  void Synthesize() const;

  std::string name_;
  size_t sampleCount_ = 0;
  mutable std::once_flag once_;
  mutable SampleMaker make_;
  mutable std::vector<int16_t> samples_;
  mutable std::atomic<bool> ready_{false};
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

AudioClipRef MakeClip(std::string name, std::vector<int16_t> samples);
// A clip whose samples `make` synthesizes on first use (see AudioClip).
AudioClipRef MakeLazyClip(std::string name, size_t sampleCount, AudioClip::SampleMaker make);

}  // namespace eng
