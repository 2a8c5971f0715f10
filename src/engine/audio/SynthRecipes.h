#pragma once
// Recipes for synthesized sounds: small value structs, written with designated
// initializers, e.g. ToneRecipe{.wave = Wave::Sine, .freqStart = 880, .freqEnd = 440, .seconds = 0.2f}.
// The same recipe always gives the same samples (noise comes from the recipe's seed).
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

enum class Wave { Sine, Square, Triangle, Saw };

// Attack, decay and release in seconds; sustain is the level held between decay and
// release (0..1). Release ends with the sound. Too long phases are shortened to fit.
struct Envelope {
  float attack = 0.005f;
  float decay = 0;
  float sustain = 1;
  float release = 0.02f;
};

// A short pluck: quick attack, falls to silence over the whole sound.
inline constexpr Envelope kPluck{.attack = 0.002f, .decay = 10.0f, .sustain = 0, .release = 0.005f};
// No shaping at all (for loops that must join without a seam).
inline constexpr Envelope kFlat{.attack = 0, .decay = 0, .sustain = 1, .release = 0};

enum class FilterType { None, LowPass, HighPass, BandPass };

// A resonant filter whose cutoff glides from cutoffStart to cutoffEnd (0: stays).
struct Filter {
  FilterType type = FilterType::None;
  float cutoffStart = 1000;
  float cutoffEnd = 0;
  float q = 0.707f;
};

// Periodic wobble: vibrato on pitch (depth in semitones), tremolo on level (depth 0..1).
struct Wobble {
  float hz = 0;
  float depth = 0;
};

struct ToneRecipe {
  Wave wave = Wave::Sine;
  float freqStart = 440;
  float freqEnd = 0;             // 0: no sweep
  float seconds = 0.2f;
  float gain = 0.5f;             // peak level, 0..1
  Envelope envelope{};
  bool exponentialSweep = true;  // glide evenly in pitch rather than in hertz
  std::vector<float> freqPath{}; // when set: frequencies at even steps over the sound
  Wobble vibrato{};
  Wobble tremolo{};
  float duty = 0.5f;             // square wave: fraction of the period that is high
  Filter filter{};
};

struct NoiseRecipe {
  float seconds = 0.2f;
  float gain = 0.5f;
  Envelope envelope{};
  Filter filter{};               // None: white noise
  Wobble tremolo{};
  uint32_t seed = 1;
};

// One note of a sequence: frequency in hertz (0: a rest) for `seconds`. `hold` is the
// sounding part of the slot (1: legato).
struct Note {
  float freq = 0;
  float seconds = 0.25f;
  float gain = 1;
  float hold = 0.9f;
};

// Notes played one after another by one voice; the voice's frequency and length are taken
// from each note.
struct SequenceRecipe {
  ToneRecipe voice{};
  std::vector<Note> notes{};
};

// A clip placed in a mix at `at` seconds.
struct MixPart {
  AudioClipRef clip;
  float at = 0;
  float gain = 1;
};

}  // namespace eng
