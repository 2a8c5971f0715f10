#pragma once
// A sound: 16-bit mono PCM at 44100 Hz with a name. Clips are immutable and shared; two
// clips are the same sound only when they are the same object (the sound manager maps
// clip -> channel by identity), so a clip cannot be copied.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<int16_t> samples);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  size_t sampleCount() const { return samples_.size(); }
  int frequency() const { return kSampleRate; }
  int channels() const { return 1; }
  // Seconds of sound.
  float length() const { return static_cast<float>(lengthSeconds()); }
  double lengthSeconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

AudioClipRef MakeClip(std::string name, std::vector<int16_t> samples);

}  // namespace eng
