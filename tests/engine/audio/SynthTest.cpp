/*
 * Renders short clips from recipes and judges them by measurement: sample counts, peaks and zero
 * crossings per second. Whole sample vectors are compared only where two renders must match or
 * differ, and no stored audio is involved, so a change of timbre can pass while these measures
 * hold. Each test builds its own clips and shares only the rate and the measuring helpers, so the
 * order of the tests does not matter.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "AudioTestClips.h"

namespace {

using audio_test::Peak;
using audio_test::ZeroCrossingRate;
using eng::Synth;

// Expected lengths are integer fractions of this rate, so a rate that 20 does not divide would
// truncate some of them.
constexpr int kRate = eng::AudioClip::kSampleRate;

TEST(SynthTest, SameRecipeGivesTheSameSamples) {
  eng::ToneRecipe tone{.wave = eng::Wave::Saw, .freqStart = 300, .freqEnd = 900, .seconds = 0.3f,
                       .vibrato = {.hz = 6, .depth = 0.5f},
                       .filter = {.type = eng::FilterType::LowPass, .cutoffStart = 2000, .cutoffEnd = 400}};
  EXPECT_EQ(Synth::Tone(tone)->samples(), Synth::Tone(tone)->samples());
  eng::NoiseRecipe noise{.seconds = 0.3f, .filter = {.type = eng::FilterType::BandPass, .cutoffStart = 800}, .seed = 9};
  EXPECT_EQ(Synth::Noise(noise)->samples(), Synth::Noise(noise)->samples());
  // The copy differs in its seed alone, so nothing else can explain different samples.
  auto other = noise;
  other.seed = 10;
  EXPECT_NE(Synth::Noise(noise)->samples(), Synth::Noise(other)->samples());
}

TEST(SynthTest, ClipLengthsFollowTheRecipe) {
  auto a = Synth::Tone({.seconds = 0.25f});
  auto b = Synth::Noise({.seconds = 0.1f});
  struct Case {
    const char* what;
    eng::AudioClipRef clip;
    size_t samples;
  };
  // In seconds, the mix ends at 0.5 + 0.1 = 0.6, past a's 0.25. Gaps count only between clips:
  // concat is 0.25 + 0.05 + 0.1 + 0.05 + 0.25 = 0.7, repeat 3 * 0.1 + 2 * 0.1 = 0.5. The slice
  // past the end keeps the 0.05 that is left.
  const Case cases[] = {
      {"tone", a, kRate / 4},
      {"noise", b, kRate / 10},
      {"chord", Synth::Chord({.seconds = 0.5f}, {440, 550, 660}), kRate / 2},
      {"sequence with a rest", Synth::Sequence({.voice = eng::ToneRecipe{}, .notes = {{440, 0.1f}, {0, 0.2f}, {660, 0.2f}}}), kRate / 2},
      {"mix: the latest end", Synth::Mix({{a}, {b, 0.5f}}), kRate * 6 / 10},
      {"concat with gaps", Synth::Concat({a, b, a}, 0.05f), kRate * 7 / 10},
      {"repeat", Synth::Repeat(b, 3, 0.1f), kRate / 2},
      {"slice", Synth::Slice(a, 0.05f, 0.1f), kRate / 10},
      {"slice past the end", Synth::Slice(a, 0.2f, 1.0f), kRate / 20},
      {"silence", Synth::Silence(2), kRate * 2},
      {"empty mix", Synth::Mix({}), 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The empty mix is dereferenced here too, so it must be a clip without samples, not null.
    EXPECT_EQ(c.clip->sampleCount(), c.samples);
    EXPECT_NEAR(c.clip->length(), static_cast<double>(c.samples) / kRate, 1e-6);
  }
}

TEST(SynthTest, ToneHasItsFrequencyAndSweeps) {
  auto steady = Synth::Tone({.freqStart = 440, .seconds = 1, .envelope = eng::kFlat});
  // Two crossings per period make 440 Hz read as 880.
  EXPECT_NEAR(ZeroCrossingRate(*steady), 880, 10);
  auto sweep = Synth::Tone({.freqStart = 400, .freqEnd = 1600, .seconds = 1, .envelope = eng::kFlat});
  // The factors fit a sweep by equal ratios: halfway through the first tenth it is at 400 *
  // 4^0.05, about 429 Hz, and halfway through the last at 1600 / 4^0.05, about 1493 Hz.
  EXPECT_NEAR(ZeroCrossingRate(*sweep, 0, kRate / 10), 2 * 400 * 1.07, 80);
  EXPECT_NEAR(ZeroCrossingRate(*sweep, kRate * 9 / 10), 2 * 1600 * 0.93, 160);
  auto path = Synth::Tone({.seconds = 1, .envelope = eng::kFlat, .freqPath = {300, 1200, 300}});
  EXPECT_GT(ZeroCrossingRate(*path, kRate * 45 / 100, kRate * 55 / 100), 2 * ZeroCrossingRate(*path, 0, kRate / 10));
}

TEST(SynthTest, GainIsThePeakAndTheEnvelopeOpensAndCloses) {
  auto clip = Synth::Tone({.freqStart = 200, .seconds = 0.5f, .gain = 0.5f,
                           .envelope = {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.1f}});
  EXPECT_NEAR(Peak(*clip), 0.5 * 32767, 400);
  // These 10 ms are a tenth of the attack, and the limit is a tenth of the 0.5 peak.
  EXPECT_LT(Peak(*clip, 0, kRate / 100), 0.05 * 32767);                    // opening
  // From 0.25 s to 0.35 s the decay is over (0.2 s) and the release has not begun (0.4 s), leaving
  // gain 0.5 * sustain 0.5.
  EXPECT_NEAR(Peak(*clip, kRate / 4, kRate * 35 / 100), 0.25 * 32767, 300);  // sustained at half
  EXPECT_LT(Peak(*clip, clip->sampleCount() - kRate / 100), 0.05 * 32767);  // closed at the end
}

TEST(SynthTest, FiltersShapeTheNoise) {
  // The seed is fixed, so readings differ only through the filter settings.
  auto zcr = [](eng::FilterType type, float cutoff, float q = 0.707f) {
    return ZeroCrossingRate(*Synth::Noise({.seconds = 0.5f, .envelope = eng::kFlat,
                                           .filter = {.type = type, .cutoffStart = cutoff, .q = q}, .seed = 3}));
  };
  double white = zcr(eng::FilterType::None, 0);
  EXPECT_LT(zcr(eng::FilterType::LowPass, 500), white / 4);
  EXPECT_GT(zcr(eng::FilterType::HighPass, 8000), white);
  // A narrow band around 1 kHz crosses zero about twice per period.
  EXPECT_NEAR(zcr(eng::FilterType::BandPass, 1000, 4), 2000, 300);
  EXPECT_GT(zcr(eng::FilterType::BandPass, 4000, 4), 3 * zcr(eng::FilterType::BandPass, 1000, 4));
}

TEST(SynthTest, WavesSoundDifferent) {
  std::vector<std::vector<int16_t>> seen;
  for (auto wave : {eng::Wave::Sine, eng::Wave::Square, eng::Wave::Triangle, eng::Wave::Saw}) {
    auto clip = Synth::Tone({.wave = wave, .freqStart = 220, .seconds = 0.1f, .envelope = eng::kFlat});
    EXPECT_NEAR(ZeroCrossingRate(*clip), 440, 30);
    // Checking against every earlier wave covers each pair.
    for (auto& other : seen) EXPECT_NE(other, clip->samples());
    seen.push_back(clip->samples());
  }
}

TEST(SynthTest, LoopFromBlendsItsStartWithWhatFollows) {
  // A wavering tone whose phase does not come round at the loop length.
  auto tone = Synth::Tone({.wave = eng::Wave::Saw, .freqStart = 210, .seconds = 2.2f, .envelope = eng::kFlat,
                           .vibrato = {.hz = 25, .depth = 0.5f}});
  auto cut = Synth::Slice(tone, 1, 1);
  auto loop = Synth::LoopFrom(tone, 1, 1, 0.05f);
  ASSERT_EQ(loop->sampleCount(), cut->sampleCount());
  // The jump heard when playback wraps from the last sample to the first.
  auto seam = [](const eng::AudioClip& c) {
    return std::abs(static_cast<int>(c.samples().front()) - static_cast<int>(c.samples().back()));
  };
  EXPECT_LT(seam(*loop), 1500);
  // The blend may alter only the start; the end must stay as cut.
  EXPECT_EQ(loop->samples().back(), cut->samples().back());
}

TEST(SynthTest, MixAddsAndClampsAndGainScales) {
  auto loud = Synth::Tone({.freqStart = 100, .seconds = 0.2f, .gain = 0.9f, .envelope = eng::kFlat});
  // Peaks of 0.9 add up to 1.8, so the sum must clamp at full scale instead of wrapping round.
  auto both = Synth::Mix({{loud}, {loud}});
  EXPECT_EQ(Peak(*both), 32767);
  auto half = Synth::Gain(loud, 0.5f);
  EXPECT_NEAR(Peak(*half), Peak(*loud) / 2, 2);
  EXPECT_EQ(half->name(), loud->name());
  EXPECT_EQ(Synth::Renamed(loud, "x")->name(), "x");
}

TEST(SynthTest, NoteNames) {
  struct Case {
    const char* name;
    float hz;
  };
  // A-1 shows that the minus belongs to the octave: five octaves below A4 is 440 / 32 = 13.75.
  for (auto c : {Case{"A4", 440}, Case{"C4", 261.626f}, Case{"F#4", 369.994f}, Case{"Bb3", 233.082f},
                 Case{"c5", 523.251f}, Case{"A-1", 13.75f}}) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(Synth::NoteHz(c.name), c.hz, 0.01);
  }
  for (const char* bad : {"", "H4", "C", "C#", "C4x", "4"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Synth::NoteHz(bad), std::invalid_argument);
  }
  // Note 69 is A4 at 440 Hz, and twelve semitones up doubles it.
  EXPECT_FLOAT_EQ(Synth::Midi(81), 880);
}

}  // namespace
