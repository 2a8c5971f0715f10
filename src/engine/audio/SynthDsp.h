#pragma once
// The building blocks of the synthesizer on float buffers (-1..1 at 44100 Hz): envelopes,
// oscillators, a resonant filter and a seeded noise source. Internal to the audio module.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRecipes.h"

namespace eng::synth {

using Buffer = std::vector<float>;

constexpr double kRate = AudioClip::kSampleRate;

size_t SamplesFor(double seconds);

// Level of the envelope at each of n samples.
Buffer EnvelopeCurve(const Envelope& envelope, size_t n);

// One period of a wave at phase 0..1, in -1..1.
float WaveAt(Wave wave, double phase, float duty);
// sin(2 pi turns) from a table: many times cheaper than std::sin, and off by less than
// 3e-7, far below what 16-bit samples can hold.
float SineOfTurns(double turns);

// Frequency at fraction x (0..1) of the sound.
double FrequencyAt(const ToneRecipe& recipe, double x);

// Filters in place; the cutoff glides over the buffer.
void ApplyFilter(Buffer& buffer, const Filter& filter);

// Scales the buffer so that its largest magnitude is `peak` (silence stays silence).
void Normalize(Buffer& buffer, float peak);

// Multiplies by a tremolo (level wobble).
void ApplyTremolo(Buffer& buffer, const Wobble& tremolo);

// Deterministic white noise in -1..1.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float Next();

 private:
  uint32_t state_;
};

Buffer ToBuffer(const AudioClip& clip);
std::vector<int16_t> ToPcm(const Buffer& buffer);
// Adds `src` times gain into `dst` from sample `at`, growing `dst` as needed.
void AddInto(Buffer& dst, const Buffer& src, size_t at, float gain = 1);

}  // namespace eng::synth
