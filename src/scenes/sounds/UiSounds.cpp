// Built-in sounds of the interface: clicks, verdicts, coins, pages, applause.
#include "engine/audio/Synth.h"
#include "scenes/sounds/SoundRecipes.h"

namespace scenes::sound_recipes {

using namespace eng;  // the synthesizer's vocabulary

namespace {
float Hz(const char* note) { return Synth::NoteHz(note); }

// A short burst of band-passed noise: one clap, a tick, a crackle.
AudioClipRef Burst(float centre, float seconds, float gain, uint32_t seed, float q = 1.2f) {
  // The seed is passed in so that repeated bursts can differ in their noise. A higher q narrows
  // the band and makes the burst sound more pitched.
  return Synth::Noise({.seconds = seconds,
                       .gain = gain,
                       .envelope = kPluck,
                       .filter = {.type = FilterType::BandPass, .cutoffStart = centre, .q = q},
                       .seed = seed});
}

AudioClipRef Clapping() {
  // Many hands: bursts at uneven but fixed times, each a little different.
  std::vector<MixPart> parts;
  // Holds the start time of the next clap. It is advanced after each clap is added, so the first
  // one falls at zero.
  float at = 0;
  for (uint32_t i = 0; i < 28; ++i) {
    // Scatters the centre between 900 and 1799 Hz in a fixed pattern: 900, 1277, 1654, then 1131.
    float centre = 900.0f + static_cast<float>((i * 377) % 900);
    float gain = 0.35f + 0.05f * static_cast<float>(i % 4);
    // The test also keeps the unsigned subtraction from wrapping. The factor falls from 0.9 at
    // clap 21 to 0.3 at clap 27, and would reach zero at 30 and turn negative after it, so a
    // longer loop needs a gentler slope.
    if (i > 20) gain *= 1.0f - 0.1f * static_cast<float>(i - 20);  // the applause dies down
    parts.push_back({Burst(centre, 0.06f, gain, 101 + i), at});
    // The steps repeat every five claps as 0.045, 0.069, 0.093, 0.057 and 0.081 s. Claps last 0.06
    // s, so some overlap and others leave a gap. The last begins at about 1.84 s.
    at += 0.045f + 0.012f * static_cast<float>((i * 7) % 5);
  }
  return Synth::Mix(parts, "clapping");
}

// The falling tone and noise make the pop, and the crackle begins at 0.08 s, just as the tone
// ends. The i % 3 term makes the spacing uneven: the first bits fall at 0.08, 0.128, 0.176 and
// 0.191 s, and the last at 0.413 s.
AudioClipRef ConfettiPop() {
  std::vector<MixPart> parts{
      {Synth::Tone({.freqStart = 700, .freqEnd = 140, .seconds = 0.08f, .gain = 0.6f, .envelope = kPluck})},
      {Synth::Noise({.seconds = 0.05f, .gain = 0.5f, .envelope = kPluck,
                     .filter = {.type = FilterType::HighPass, .cutoffStart = 1500}, .seed = 7})}};
  // The crackle of paper bits falling after the pop.
  for (uint32_t i = 0; i < 10; ++i)
    parts.push_back({Burst(3000.0f + 250.0f * static_cast<float>(i % 5), 0.015f, 0.18f, 40 + i, 2),
                     0.08f + 0.037f * static_cast<float>(i) + 0.011f * static_cast<float>(i % 3)});
  return Synth::Mix(parts, "confetti_pop");
}
}  // namespace

// Assigning by key replaces any recipe already stored under that name. The order matters in one
// place: "coin" must be set before "coin_collect", which copies it.
void AddUiSounds(SoundRecipeTable& t) {
  t["click"] = [] {
    return Synth::Mix({{Synth::Tone({.freqStart = 1800, .freqEnd = 1100, .seconds = 0.03f, .gain = 0.45f, .envelope = kPluck})},
                       {Burst(4000, 0.01f, 0.25f, 3)}},
                      "click");
  };
  t["pickup"] = [] {
    // The pitch rises here and falls in "drop", so the two gestures sound like opposites.
    return Synth::Tone({.wave = Wave::Triangle, .freqStart = 500, .freqEnd = 950, .seconds = 0.09f, .gain = 0.5f,
                        .envelope = {.attack = 0.005f, .release = 0.03f}},
                       "pickup");
  };
  t["drop"] = [] {
    return Synth::Mix({{Synth::Tone({.freqStart = 420, .freqEnd = 160, .seconds = 0.13f, .gain = 0.6f, .envelope = kPluck})},
                       {Synth::Noise({.seconds = 0.05f, .gain = 0.3f, .envelope = kPluck,
                                      .filter = {.type = FilterType::LowPass, .cutoffStart = 800}, .seed = 5})}},
                      "drop");
  };
  t["correct"] = [] {
    // A bright rising arpeggio ending on a held octave.
    return Synth::Sequence({.voice = eng::ToneRecipe{.wave = Wave::Triangle, .gain = 0.5f,
                                      .envelope = {.attack = 0.004f, .decay = 0.15f, .sustain = 0.45f, .release = 0.06f}},
                            .notes = {{Hz("C5"), 0.08f}, {Hz("E5"), 0.08f}, {Hz("G5"), 0.08f}, {Hz("C6"), 0.35f, 1, 1}}},
                           "correct");
  };
  t["wrong"] = [] {
    // A low, rough buzz, twice: two detuned waves beating against each other.
    auto buzz = [](float seconds) {
      ToneRecipe r{.wave = Wave::Saw, .freqStart = 150, .freqEnd = 120, .seconds = seconds, .gain = 0.5f,
                   .envelope = {.attack = 0.01f, .release = 0.05f},
                   .filter = {.type = FilterType::LowPass, .cutoffStart = 900}};
      // Copying the first recipe keeps length, envelope and filter identical, leaving only
      // waveform and pitch to differ. The detuning is 3 Hz at the start (150 against 147) and 2 Hz
      // at the end (120 against 118).
      ToneRecipe s = r;
      s.wave = Wave::Square;
      s.freqStart = 147;
      s.freqEnd = 118;
      return Synth::Mix({{Synth::Tone(r)}, {Synth::Tone(s), 0, 0.6f}});
    };
    // The second buzz is the longer one, giving the pair a short-long rhythm. With the 0.05 s gap
    // the whole sound lasts about 0.51 s.
    return Synth::Concat({buzz(0.16f), buzz(0.3f)}, 0.05f, "wrong");
  };
  t["coin"] = [] {
    return Synth::Sequence({.voice = eng::ToneRecipe{.wave = Wave::Square, .gain = 0.35f, .envelope = kPluck,
                                      .filter = {.type = FilterType::LowPass, .cutoffStart = 6000}},
                            .notes = {{Hz("B5"), 0.07f, 1, 1}, {Hz("E6"), 0.4f, 1, 1}}},
                           "coin");
  };
  // The capture copies the coin recipe at registration, so replacing "coin" in the table later
  // does not change this sound. If "coin" were not set yet, the lookup would create an empty entry
  // and capture that.
  t["coin_collect"] = [coin = t["coin"]] {
    auto sparkle = Synth::Sequence({.voice = eng::ToneRecipe{.wave = Wave::Triangle, .gain = 0.4f, .envelope = kPluck},
                                    .notes = {{Hz("E6"), 0.05f, 1, 2}, {Hz("G6"), 0.05f, 1, 2},
                                              {Hz("B6"), 0.05f, 1, 2}, {Hz("E7"), 0.2f, 1, 1}}});
    // The sparkle enters at 0.12 s, on the coin's long second note, and its four slots add up to
    // 0.35 s. Both parts therefore finish at about 0.47 s. Each is lowered to 0.8 to make room for
    // the other.
    return Synth::Mix({{coin(), 0, 0.8f}, {sparkle, 0.12f, 0.8f}}, "coin_collect");
  };
  t["page_flip"] = [] {
    auto swish = Synth::Noise({.seconds = 0.2f, .gain = 0.45f,
                               .envelope = {.attack = 0.07f, .release = 0.12f},
                               .filter = {.type = FilterType::BandPass, .cutoffStart = 1200, .cutoffEnd = 4500, .q = 0.8f},
                               .seed = 11});
    // One burst marks the start of the flip and a duller, quieter one at 0.17 s marks the page
    // landing, just before the 0.2 s swish ends.
    return Synth::Mix({{swish}, {Burst(2500, 0.03f, 0.3f, 12, 1)}, {Burst(1800, 0.02f, 0.2f, 13, 1), 0.17f}}, "page_flip");
  };
  t["clapping"] = [] { return Clapping(); };
  t["confetti_pop"] = [] { return ConfettiPop(); };
  t["pop"] = [] {
    return Synth::Mix({{Synth::Tone({.freqStart = 900, .freqEnd = 200, .seconds = 0.06f, .gain = 0.6f, .envelope = kPluck})},
                       {Burst(2000, 0.015f, 0.3f, 21, 0.8f)}},
                      "pop");
  };
  t["whoosh"] = [] {
    // Attack and release add up to the full 0.45 s, so the sound swells and fades with no steady
    // middle. Changing the length means changing them too.
    return Synth::Noise({.seconds = 0.45f, .gain = 0.55f,
                         .envelope = {.attack = 0.2f, .release = 0.25f},
                         .filter = {.type = FilterType::BandPass, .cutoffStart = 300, .cutoffEnd = 2500, .q = 1.5f},
                         .seed = 31},
                        "whoosh");
  };
  t["ding"] = [] {
    // A small bell: a fundamental and two inharmonic partials ringing down.
    ToneRecipe bell{.freqStart = 1320, .seconds = 0.9f, .gain = 0.5f, .envelope = kPluck};
    // Both partials are copied before anything is changed, so they keep the bell's gain and
    // envelope. They lie at 3643.2 and 7128 Hz, which are not whole multiples of 1320, and last
    // 0.45 and 0.2 s against 0.9 s. The high ones die first, as in a struck bell.
    ToneRecipe p2 = bell, p3 = bell;
    p2.freqStart = 1320 * 2.76f;
    p2.seconds = 0.45f;
    p3.freqStart = 1320 * 5.4f;
    p3.seconds = 0.2f;
    return Synth::Mix({{Synth::Tone(bell)}, {Synth::Tone(p2), 0, 0.4f}, {Synth::Tone(p3), 0, 0.2f}}, "ding");
  };
  t["hint"] = [] {
    // Two notes rising by a fifth, with a slight vibrato and a soft attack, make this gentler than
    // the verdict sounds.
    return Synth::Sequence({.voice = eng::ToneRecipe{.gain = 0.4f, .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.3f, .release = 0.1f},
                                      .vibrato = {.hz = 5, .depth = 0.1f}},
                            .notes = {{Hz("G5"), 0.15f}, {Hz("D6"), 0.4f, 1, 1}}},
                           "hint");
  };
  t["fanfare"] = [] {
    // The low-pass at 3500 Hz rounds off the narrow pulse wave into something closer to brass. The
    // notes last 1.32 s in all, and the final G5 takes 0.6 s of that.
    return Synth::Sequence({.voice = eng::ToneRecipe{.wave = Wave::Square, .gain = 0.35f,
                                      .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.6f, .release = 0.05f},
                                      .duty = 0.3f,
                                      .filter = {.type = FilterType::LowPass, .cutoffStart = 3500}},
                            .notes = {{Hz("G4"), 0.12f}, {Hz("C5"), 0.12f}, {Hz("E5"), 0.12f}, {Hz("G5"), 0.24f},
                                      {Hz("E5"), 0.12f}, {Hz("G5"), 0.6f, 1, 1}}},
                           "fanfare");
  };
  // Burst takes no name, so this mix of a single part is there to give the clip one.
  t["tick"] = [] { return Synth::Mix({{Burst(3500, 0.012f, 0.4f, 51, 3)}}, "tick"); };
}

}  // namespace scenes::sound_recipes
