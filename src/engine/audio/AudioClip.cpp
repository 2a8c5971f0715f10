#include "engine/audio/AudioClip.h"

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

AudioClipRef MakeClip(std::string name, std::vector<int16_t> samples) {
  return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace eng
