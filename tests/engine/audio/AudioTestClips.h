/*
 * Builds silent clips and reduces real ones to plain numbers, so tests can check pitch and
 * loudness without comparing waveforms. Both measures scan a half-open range of samples and clamp
 * its end to the clip, so the default range covers the whole clip.
 */
#pragma once
// Small helpers shared by the audio tests.
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"

namespace audio_test {

// A silent clip of exactly `seconds`.
inline eng::AudioClipRef ClipOf(double seconds, const std::string& name = "clip") {
  return eng::MakeClip(name, std::vector<int16_t>(static_cast<size_t>(std::llround(seconds * eng::AudioClip::kSampleRate)), 0));
}

// Sign changes per second, ignoring near-silence.
inline double ZeroCrossingRate(const eng::AudioClip& clip, size_t from = 0, size_t to = SIZE_MAX) {
  const auto& s = clip.samples();
  to = std::min(to, s.size());
  int last = 0;
  size_t crossings = 0;
  for (size_t i = from; i < to; ++i) {
    int v = s[i] > 100 ? 1 : s[i] < -100 ? -1 : 0;
    if (v == 0) continue;
    // Near-silent samples leave `last` alone: 200, 0, -200 counts as one crossing, 200, 0, 200 as
    // none.
    if (last != 0 && v != last) ++crossings;
    last = v;
  }
  // An empty or reversed range gives 0; the unsigned difference would otherwise be zero or wrap.
  return to > from ? static_cast<double>(crossings) * eng::AudioClip::kSampleRate / static_cast<double>(to - from) : 0;
}

inline int Peak(const eng::AudioClip& clip, size_t from = 0, size_t to = SIZE_MAX) {
  const auto& s = clip.samples();
  to = std::min(to, s.size());
  int peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
  return peak;
}

}  // namespace audio_test
