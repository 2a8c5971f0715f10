// Built-in sounds of things in the levels: animals, water, machines, alarms, bangs.
#include "engine/audio/Synth.h"
#include "scenes/sounds/SoundRecipes.h"

namespace scenes::sound_recipes {

using namespace eng;  // the synthesizer's vocabulary

namespace {
float Hz(const char* note) { return Synth::NoteHz(note); }

// A loop is cut from the middle of a longer sound, once its filter has settled, and its
// start is blended with what follows so that the end joins the start without a click.
AudioClipRef Loopable(ToneRecipe r, const std::string& name) {
  // The wanted length is kept before the recipe's is overwritten. For 1 s the tone is rendered 2.1
  // s long and the loop taken from 1.0 s to 2.0 s, so 0.1 s remains beyond its end, more than the
  // 0.05 s the blend needs.
  float seconds = r.seconds;
  r.seconds = 2 * seconds + 0.1f;
  // Any envelope in the recipe is replaced: a fade inside the loop would be heard as a dip at
  // every turn.
  r.envelope = kFlat;
  return Synth::LoopFrom(Synth::Tone(r), seconds, seconds, 0.05f, name);
}

// The decay is as long as the blip and the sustain is zero, so the level falls all the way through
// instead of holding.
AudioClipRef Bubble(float from, float to, float seconds) {
  return Synth::Tone({.freqStart = from, .freqEnd = to, .seconds = seconds, .gain = 0.4f,
                      .envelope = {.attack = 0.003f, .decay = seconds, .sustain = 0, .release = 0.005f}});
}

// One bark from two layers, a gliding voice and a short puff of noise. At pitch 330 the voice goes
// from 330 up to 445.5 and down to 231 Hz, while its filter closes from 1100 to 500. Callers give
// each bark its own seed.
AudioClipRef Woof(float pitch, uint32_t seed) {
  auto voice = Synth::Tone({.wave = Wave::Saw, .seconds = 0.16f, .gain = 0.7f,
                            .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.05f},
                            .freqPath = {pitch, pitch * 1.35f, pitch * 0.7f},
                            .filter = {.type = FilterType::LowPass, .cutoffStart = 1100, .cutoffEnd = 500, .q = 2}});
  auto breath = Synth::Noise({.seconds = 0.08f, .gain = 0.25f, .envelope = kPluck,
                              .filter = {.type = FilterType::BandPass, .cutoffStart = 700, .q = 1.5f}, .seed = seed});
  return Synth::Mix({{voice}, {breath}});
}
}  // namespace

// Only fills the table: no sound is made until a recipe is called. The lambdas capture nothing, so
// they can be called long after this returns. Each key is also given as the name of the finished
// clip, so the two must be changed together.
void AddWorldSounds(SoundRecipeTable& t) {
  t["beep"] = [] {
    return Synth::Tone({.freqStart = 1000, .seconds = 0.15f, .gain = 0.5f, .envelope = {.attack = 0.005f, .release = 0.01f}},
                       "beep");
  };
  t["alarm"] = [] {
    // Two tones taking turns; one second, loopable.
    std::vector<Note> notes;
    // Eight notes of 0.125 s make the one second. The last is 660 and the first 880, so the tones
    // still take turns across the loop's seam.
    for (int i = 0; i < 4; ++i) {
      notes.push_back({880, 0.125f, 1, 0.95f});
      notes.push_back({660, 0.125f, 1, 0.95f});
    }
    return Synth::Sequence({.voice = eng::ToneRecipe{.wave = Wave::Square, .gain = 0.35f, .envelope = {.attack = 0.003f, .release = 0.01f},
                                      .filter = {.type = FilterType::LowPass, .cutoffStart = 4000}},
                            .notes = notes},
                           "alarm");
  };
  t["splash"] = [] {
    // The noise darkens from 3500 to 500 as it dies, and three rising bubbles follow the impact.
    // The last starts at 0.27 s and lasts 0.07 s, so it is over before the 0.5 s of noise.
    auto body = Synth::Noise({.seconds = 0.5f, .gain = 0.6f, .envelope = kPluck,
                              .filter = {.type = FilterType::LowPass, .cutoffStart = 3500, .cutoffEnd = 500}, .seed = 61});
    return Synth::Mix({{body}, {Bubble(400, 1100, 0.06f), 0.12f}, {Bubble(550, 1400, 0.05f), 0.2f},
                       {Bubble(350, 900, 0.07f), 0.27f}},
                      "splash");
  };
  t["water"] = [] {
    // A second of bubbling.
    std::vector<MixPart> parts;
    for (int i = 0; i < 9; ++i) {
      // Scatters the pitches without a random generator, so they are the same on each call. Steps
      // of 5 modulo 7 give 0, 5, 3, 1, 6, 4, 2 and then 0, 5 again: 300, 650, 510, 370 Hz and so
      // on, with neighbours never alike.
      float from = 300.0f + 70.0f * static_cast<float>((i * 5) % 7);
      // Odd bubbles come 0.03 s late, which breaks the even beat: 0, 0.13, 0.2, 0.33 s. The last
      // starts at 0.8 s and lasts 0.07 s, so all nine fit in the second of noise below.
      parts.push_back({Bubble(from, from * 2.4f, 0.05f + 0.01f * static_cast<float>(i % 3)),
                       0.1f * static_cast<float>(i) + 0.03f * static_cast<float>(i % 2), 0.8f});
    }
    parts.push_back({Synth::Noise({.seconds = 1.0f, .gain = 0.08f, .envelope = {.attack = 0.1f, .release = 0.2f},
                                   .filter = {.type = FilterType::LowPass, .cutoffStart = 1200}, .seed = 62})});
    return Synth::Mix(parts, "water");
  };
  // The second woof is pitched lower, 300 against 330, so the pair does not sound like one clip
  // played twice.
  t["bark"] = [] { return Synth::Concat({Woof(330, 71), Woof(300, 72)}, 0.12f, "bark"); };
  t["meow"] = [] {
    // The pitch leaps from 480 to 720 and then sinks to 430, below where it began, as the band of
    // the filter slides down with it.
    return Synth::Tone({.wave = Wave::Saw, .seconds = 0.65f, .gain = 0.55f,
                        .envelope = {.attack = 0.06f, .decay = 0.2f, .sustain = 0.7f, .release = 0.2f},
                        .freqPath = {480, 720, 680, 560, 430},
                        .vibrato = {.hz = 6, .depth = 0.3f},
                        .filter = {.type = FilterType::BandPass, .cutoffStart = 1400, .cutoffEnd = 800, .q = 1.2f}},
                       "meow");
  };
  t["quack"] = [] {
    auto q = Synth::Tone({.wave = Wave::Saw, .freqStart = 620, .freqEnd = 480, .seconds = 0.14f, .gain = 0.6f,
                          .envelope = {.attack = 0.005f, .decay = 0.08f, .sustain = 0.6f, .release = 0.04f},
                          .filter = {.type = FilterType::BandPass, .cutoffStart = 1100, .q = 3}});
    // The same clip is used twice, so it is synthesized once and both quacks are identical.
    return Synth::Concat({q, q}, 0.08f, "quack");
  };
  t["chirp"] = [] {
    // The vibrato is fast because the clip is short: 40 Hz gives about three swings in 0.07 s,
    // where a rate such as the meow's 6 Hz would not finish one.
    auto c = Synth::Tone({.freqStart = 2600, .freqEnd = 4200, .seconds = 0.07f, .gain = 0.4f,
                          .envelope = {.attack = 0.005f, .release = 0.02f}, .vibrato = {.hz = 40, .depth = 0.5f}});
    return Synth::Concat({c, c, c}, 0.05f, "chirp");
  };
  t["motor"] = [] {
    // An engine idling: a low saw with its octave, throbbing; one second, loopable.
    ToneRecipe r{.wave = Wave::Saw, .freqStart = 55, .seconds = 1.0f, .gain = 0.5f,
                 .tremolo = {.hz = 9, .depth = 0.35f}, .filter = {.type = FilterType::LowPass, .cutoffStart = 420, .q = 1.4f}};
    // No envelope is set above since Loopable puts in its own. The pitch of 55 Hz and the throb of
    // 9 Hz both make whole cycles in one second, so they meet themselves at the seam; keep that
    // when changing them.
    return Loopable(r, "motor");
  };
  t["buzz"] = [] {
    // An insect: a reedy tone wavering fast in pitch and level; one second, loopable.
    ToneRecipe r{.wave = Wave::Saw, .freqStart = 210, .seconds = 1.0f, .gain = 0.4f,
                 .vibrato = {.hz = 25, .depth = 0.5f}, .tremolo = {.hz = 12, .depth = 0.3f},
                 .filter = {.type = FilterType::BandPass, .cutoffStart = 900, .q = 0.9f}};
    // The wavers of 25 and 12 Hz also fit a whole number of times into the one-second loop.
    return Loopable(r, "buzz");
  };
  t["explosion"] = [] {
    // The decay takes the full 1.4 s while the cutoff drops from 3000 to 90, so a bright crack
    // turns into a dull rumble.
    auto rumble = Synth::Noise({.seconds = 1.4f, .gain = 0.6f,
                                .envelope = {.attack = 0.004f, .decay = 1.4f, .sustain = 0, .release = 0.01f},
                                .filter = {.type = FilterType::LowPass, .cutoffStart = 3000, .cutoffEnd = 90, .q = 1},
                                .seed = 81});
    auto thump = Synth::Tone({.freqStart = 90, .freqEnd = 30, .seconds = 0.5f, .gain = 0.4f, .envelope = kPluck});
    return Synth::Mix({{rumble}, {thump}}, "explosion");
  };
  t["kettle_whistle"] = [] {
    // The slow attack of 0.6 s lets the whistle swell while its pitch is still climbing, like
    // water coming to the boil.
    auto whistle = Synth::Tone({.freqStart = 1800, .freqEnd = 2600, .seconds = 1.6f, .gain = 0.45f,
                                .envelope = {.attack = 0.6f, .release = 0.15f}, .vibrato = {.hz = 5, .depth = 0.15f}});
    // The high-pass at 3000 keeps the hiss mostly above the whistle, whose glide ends at 2600 Hz.
    auto steam = Synth::Noise({.seconds = 1.6f, .gain = 0.12f, .envelope = {.attack = 0.3f, .release = 0.2f},
                               .filter = {.type = FilterType::HighPass, .cutoffStart = 3000}, .seed = 91});
    return Synth::Mix({{whistle}, {steam}}, "kettle_whistle");
  };
  t["knock"] = [] {
    // A falling thud with a 0.03 s click of noise on its front. This inner mix has no name; only
    // the finished pair below gets one.
    auto k = Synth::Mix({{Synth::Tone({.freqStart = 190, .freqEnd = 120, .seconds = 0.08f, .gain = 0.7f, .envelope = kPluck})},
                         {Synth::Noise({.seconds = 0.03f, .gain = 0.3f, .envelope = kPluck,
                                        .filter = {.type = FilterType::LowPass, .cutoffStart = 700}, .seed = 95})}});
    return Synth::Concat({k, k}, 0.12f, "knock");
  };
  t["doorbell"] = [] {
    ToneRecipe bell{.freqStart = Hz("E5"), .seconds = 0.7f, .gain = 0.5f, .envelope = kPluck};
    // The copy keeps the gain and envelope, so the two notes differ only in pitch and length. The
    // low one enters at 0.45 s, while the first, 0.7 s long, is still ringing.
    ToneRecipe low = bell;
    low.freqStart = Hz("C5");
    low.seconds = 1.0f;
    return Synth::Mix({{Synth::Tone(bell)}, {Synth::Tone(low), 0.45f}}, "doorbell");
  };
  t["horn"] = [] {
    ToneRecipe r{.wave = Wave::Square, .freqStart = 400, .seconds = 0.5f, .gain = 0.4f,
                 .envelope = {.attack = 0.01f, .release = 0.05f}, .filter = {.type = FilterType::LowPass, .cutoffStart = 2000}};
    // Both tones start together, 400 and 500 Hz, a ratio of 4 to 5 that is heard as a major third;
    // the upper one is a little quieter.
    ToneRecipe r2 = r;
    r2.freqStart = 500;
    return Synth::Mix({{Synth::Tone(r)}, {Synth::Tone(r2), 0, 0.8f}}, "horn");
  };
  t["phone_ring"] = [] {
    // The trill is one tone with a deep, fast vibrato, about 14 swings in 0.8 s, rather than a run
    // of separate notes.
    auto trill = Synth::Tone({.wave = Wave::Square, .freqStart = 1300, .seconds = 0.8f, .gain = 0.3f,
                              .envelope = {.attack = 0.01f, .release = 0.03f}, .vibrato = {.hz = 18, .depth = 1.5f},
                              .filter = {.type = FilterType::LowPass, .cutoffStart = 3500}});
    return Synth::Concat({trill, trill}, 0.25f, "phone_ring");
  };
}

}  // namespace scenes::sound_recipes
