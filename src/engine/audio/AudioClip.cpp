/*
 * Supplies a clip's samples either at construction or once on demand, where ready_ is the fast
 * path and once_ makes competing first callers wait.
 */
#include "engine/audio/AudioClip.h"

namespace eng {

// The size is read before the move because sampleCount_ is declared ahead of samples_.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleCount_(samples.size()), samples_(std::move(samples)), ready_(true) {}

AudioClip::AudioClip(std::string name, size_t sampleCount, SampleMaker make)
    : name_(std::move(name)), sampleCount_(sampleCount), make_(std::move(make)) {}

const std::vector<int16_t>& AudioClip::samples() const {
  if (!ready()) std::call_once(once_, [this] { Synthesize(); });
  return samples_;
}

void AudioClip::Synthesize() const {
  std::vector<int16_t> made;
  try {
    if (make_) made = make_();
  } catch (...) {
    made.clear();  // a broken recipe plays as silence rather than stopping the game
  }
  // A 100-sample clip whose recipe gave 80 samples gets 20 zeros.
  made.resize(sampleCount_, 0);
  samples_ = std::move(made);
  make_ = nullptr;
  // Stored last, so a reader that sees true through the acquire load also sees the finished
  // samples_.
  ready_.store(true, std::memory_order_release);
}

AudioClipRef MakeClip(std::string name, std::vector<int16_t> samples) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

AudioClipRef MakeLazyClip(std::string name, size_t sampleCount, AudioClip::SampleMaker make) {
  return std::make_shared<const AudioClip>(std::move(name), sampleCount, std::move(make));
}

}  // namespace eng
