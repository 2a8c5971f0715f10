// Built-in sounds that individual levels ask for: voices, animals, weather, fire, tools
// and impacts. Loops either start and end in silence (a cycle of separate events) or are
// cut from a settled bed, so that they repeat without a click.
#include <cstdint>
#include <vector>

#include "engine/audio/Synth.h"
#include "scenes/sounds/SoundRecipes.h"

namespace scenes::sound_recipes {

using namespace eng;  // the synthesizer's vocabulary

namespace {

float F(int i) { return static_cast<float>(i); }

// A steady noise bed of `seconds`, cut from a longer run once its filter has settled.
AudioClipRef NoiseBed(NoiseRecipe r) {
  float seconds = r.seconds;
  r.seconds = 2 * seconds + 0.1f;
  r.envelope = kFlat;
  return Synth::LoopFrom(Synth::Noise(r), seconds, seconds, 0.05f);
}

AudioClipRef ToneBed(ToneRecipe r) {
  float seconds = r.seconds;
  r.seconds = 2 * seconds + 0.1f;
  r.envelope = kFlat;
  return Synth::LoopFrom(Synth::Tone(r), seconds, seconds, 0.05f);
}

// One voiced syllable: a buzzing source shaped by one formant band. `pitch` is the path
// of the voice's fundamental over the syllable.
AudioClipRef Syllable(std::vector<float> pitch, float seconds, float formant, float gain = 0.6f,
                      Wave wave = Wave::Saw) {
  return Synth::Tone({.wave = wave, .seconds = seconds, .gain = gain,
                      .envelope = {.attack = 0.012f, .decay = seconds * 0.6f, .sustain = 0.55f, .release = 0.03f},
                      .freqPath = std::move(pitch), .vibrato = {.hz = 5.5f, .depth = 0.2f},
                      .filter = {.type = FilterType::BandPass, .cutoffStart = formant, .q = 1.3f}});
}

// Breath or sibilance: band-passed noise.
AudioClipRef Breath(float seconds, float centre, float gain, uint32_t seed, Envelope env = kPluck, float q = 1.0f) {
  return Synth::Noise({.seconds = seconds, .gain = gain, .envelope = env,
                       .filter = {.type = FilterType::BandPass, .cutoffStart = centre, .q = q}, .seed = seed});
}

// A chain of syllables, each a little lower than the one before ("hee-hee-hee").
AudioClipRef Giggle(float pitch, float formant, int count, float syllable, float gap, float fall,
                    const char* name) {
  std::vector<AudioClipRef> parts;
  for (int i = 0; i < count; ++i) {
    float p = pitch * (1.0f - fall * F(i));
    parts.push_back(Syllable({p, p * 1.12f, p * 0.95f}, syllable, formant, 0.55f));
  }
  return Synth::Concat(parts, gap, name);
}

// A short struck click with a noisy edge.
AudioClipRef Click(float pitch, float seconds, float gain, uint32_t seed) {
  auto body = Synth::Tone({.wave = Wave::Triangle, .freqStart = pitch, .freqEnd = pitch * 0.6f, .seconds = seconds,
                           .gain = gain, .envelope = kPluck});
  auto edge = Breath(seconds * 0.4f, pitch * 2, gain * 0.5f, seed, kPluck, 2);
  return Synth::Mix({{body}, {edge}});
}

// A ringing metal or ceramic body: inharmonic partials dying away.
AudioClipRef Ring(const std::vector<float>& partials, float seconds, float gain) {
  std::vector<MixPart> parts;
  float g = gain;
  for (float p : partials) {
    parts.push_back({Synth::Tone({.freqStart = p, .seconds = seconds, .gain = g,
                                  .envelope = {.attack = 0.001f, .decay = seconds, .sustain = 0, .release = 0.005f}})});
    g *= 0.7f;
  }
  return Synth::Mix(parts);
}

AudioClipRef Thud(float from, float to, float seconds, float gain) {
  return Synth::Tone({.freqStart = from, .freqEnd = to, .seconds = seconds, .gain = gain, .envelope = kPluck});
}

AudioClipRef Bubble(float from, float seconds, float gain) {
  return Synth::Tone({.freqStart = from, .freqEnd = from * 2.3f, .seconds = seconds, .gain = gain,
                      .envelope = {.attack = 0.003f, .decay = seconds, .sustain = 0, .release = 0.005f}});
}

void AddVoices(SoundRecipeTable& t) {
  t["giggle_boy"] = [] { return Giggle(260, 1100, 5, 0.08f, 0.06f, 0.05f, "giggle_boy"); };
  t["giggle_girl"] = [] { return Giggle(520, 2400, 5, 0.07f, 0.05f, 0.04f, "giggle_girl"); };
  t["laugh_boy"] = [] {
    // "Ha ha ha ha": open, breathy syllables, slower and lower than a giggle.
    std::vector<AudioClipRef> parts;
    for (int i = 0; i < 4; ++i) {
      float p = 200.0f - 12.0f * F(i);
      parts.push_back(Synth::Mix({{Breath(0.05f, 1200, 0.25f, 300u + static_cast<uint32_t>(i))},
                                  {Syllable({p * 1.1f, p, p * 0.9f}, 0.13f, 750, 0.6f), 0.03f}}));
    }
    return Synth::Concat(parts, 0.09f, "laugh_boy");
  };
  t["laugh_girl"] = [] {
    std::vector<AudioClipRef> parts;
    for (int i = 0; i < 5; ++i) {
      float p = 420.0f - 18.0f * F(i);
      parts.push_back(Syllable({p * 1.1f, p, p * 0.92f}, 0.11f, 1500, 0.6f));
    }
    return Synth::Concat(parts, 0.07f, "laugh_girl");
  };
  t["huh"] = [] {
    // A puzzled man's "huh?": a breathy onset and a rising pitch.
    return Synth::Mix({{Breath(0.08f, 900, 0.3f, 41)}, {Syllable({130, 125, 170, 230}, 0.38f, 650, 0.65f), 0.04f}},
                      "huh");
  };
  t["huh_girl"] = [] {
    return Synth::Mix({{Breath(0.06f, 1800, 0.25f, 42)}, {Syllable({290, 280, 380, 500}, 0.34f, 1700, 0.6f), 0.03f}},
                      "huh_girl");
  };
  t["sigh"] = [] {
    // A long, mostly unvoiced out-breath falling in pitch.
    auto air = Synth::Noise({.seconds = 1.0f, .gain = 0.45f,
                             .envelope = {.attack = 0.15f, .decay = 0.5f, .sustain = 0.4f, .release = 0.3f},
                             .filter = {.type = FilterType::BandPass, .cutoffStart = 1100, .cutoffEnd = 450, .q = 1.2f},
                             .seed = 43});
    auto voice = Syllable({125, 110, 90}, 0.8f, 500, 0.25f);
    return Synth::Mix({{air}, {voice, 0.1f}}, "sigh");
  };
  t["woohoo_girl"] = [] {
    // "Woo-hoo!": a rounded "oo" twice, the second higher and swooping up.
    auto woo = Syllable({330, 420, 460}, 0.26f, 650, 0.6f, Wave::Triangle);
    auto hoo = Synth::Mix({{Breath(0.05f, 1000, 0.25f, 44)}, {Syllable({420, 620, 760, 700}, 0.42f, 800, 0.65f,
                                                                         Wave::Triangle), 0.03f}});
    return Synth::Concat({woo, hoo}, 0.06f, "woohoo_girl");
  };
  t["yes_boy"] = [] {
    // "Yes!": a bright voiced vowel and a hissed ending.
    auto ye = Syllable({210, 260, 280}, 0.22f, 1900, 0.6f);
    auto s = Breath(0.2f, 6000, 0.35f, 45, {.attack = 0.02f, .decay = 0.1f, .sustain = 0.5f, .release = 0.06f}, 1.5f);
    return Synth::Mix({{ye}, {s, 0.2f}}, "yes_boy");
  };
  t["shout"] = [] {
    // A loud man's "hey!" with a hard, square voice.
    return Synth::Mix({{Breath(0.06f, 1500, 0.3f, 46)}, {Syllable({230, 280, 250, 200}, 0.32f, 1000, 0.75f, Wave::Square),
                                                          0.04f}},
                      "shout");
  };
}

void AddAnimals(SoundRecipeTable& t) {
  t["snore"] = [] {
    // One breath in (rattling, low) and out (softer); starts and ends silent, so it loops.
    auto in = Synth::Mix({{Synth::Tone({.wave = Wave::Saw, .freqStart = 70, .seconds = 1.0f, .gain = 0.45f,
                                         .envelope = {.attack = 0.35f, .decay = 0.3f, .sustain = 0.7f, .release = 0.3f},
                                         .tremolo = {.hz = 28, .depth = 0.6f},
                                         .filter = {.type = FilterType::LowPass, .cutoffStart = 500, .q = 1.5f}})},
                          {Synth::Noise({.seconds = 1.0f, .gain = 0.15f,
                                         .envelope = {.attack = 0.35f, .decay = 0.3f, .sustain = 0.6f, .release = 0.3f},
                                         .filter = {.type = FilterType::LowPass, .cutoffStart = 800}, .seed = 51})}});
    auto out = Synth::Noise({.seconds = 0.8f, .gain = 0.2f,
                             .envelope = {.attack = 0.1f, .decay = 0.4f, .sustain = 0.4f, .release = 0.3f},
                             .filter = {.type = FilterType::BandPass, .cutoffStart = 700, .q = 1}, .seed = 52});
    return Synth::Concat({in, out, Synth::Silence(0.3f)}, 0.1f, "snore");
  };
  t["moo"] = [] {
    return Synth::Tone({.wave = Wave::Saw, .seconds = 1.2f, .gain = 0.6f,
                        .envelope = {.attack = 0.12f, .decay = 0.4f, .sustain = 0.7f, .release = 0.3f},
                        .freqPath = {105, 125, 130, 120, 95},
                        .filter = {.type = FilterType::LowPass, .cutoffStart = 450, .cutoffEnd = 700, .q = 2}},
                       "moo");
  };
  t["baa"] = [] {
    // A bleat: a nasal voice quavering fast.
    return Synth::Tone({.wave = Wave::Saw, .seconds = 0.9f, .gain = 0.55f,
                        .envelope = {.attack = 0.03f, .decay = 0.3f, .sustain = 0.6f, .release = 0.15f},
                        .freqPath = {360, 380, 350, 330}, .vibrato = {.hz = 8, .depth = 1.2f},
                        .tremolo = {.hz = 8, .depth = 0.5f},
                        .filter = {.type = FilterType::BandPass, .cutoffStart = 1500, .q = 1.5f}},
                       "baa");
  };
  t["air_horn"] = [] {
    // A hand-held air horn: one long, blaring chord.
    ToneRecipe r{.wave = Wave::Square, .seconds = 1.1f, .gain = 0.5f, .envelope = {.attack = 0.02f, .release = 0.1f},
                 .filter = {.type = FilterType::LowPass, .cutoffStart = 5000}};
    return Synth::Chord(r, {466, 587, 698}, "air_horn");
  };
  t["snake_hiss"] = [] {
    return Synth::Noise({.seconds = 1.6f, .gain = 0.45f,
                         .envelope = {.attack = 0.2f, .decay = 0.5f, .sustain = 0.7f, .release = 0.3f},
                         .filter = {.type = FilterType::BandPass, .cutoffStart = 5500, .q = 2},
                         .tremolo = {.hz = 3, .depth = 0.5f}, .seed = 53},
                        "snake_hiss");
  };
}

void AddWeatherAndFire(SoundRecipeTable& t) {
  t["rain"] = [] {
    // Two seconds of steady rain with drops landing close by.
    std::vector<MixPart> parts{{NoiseBed({.seconds = 2.0f, .gain = 0.3f,
                                          .filter = {.type = FilterType::BandPass, .cutoffStart = 2500, .q = 0.5f},
                                          .seed = 61})}};
    for (int i = 0; i < 14; ++i) {
      float pitch = 1800.0f + 170.0f * F((i * 7) % 11);
      parts.push_back({Synth::Tone({.freqStart = pitch, .freqEnd = pitch * 0.7f, .seconds = 0.025f, .gain = 0.35f,
                                    .envelope = kPluck}),
                       0.05f + 0.135f * F(i) + 0.03f * F(i % 3)});
    }
    return Synth::Slice(Synth::Mix(parts), 0, 2.0f, "rain");
  };
  t["thunder"] = [] {
    auto crack = Synth::Noise({.seconds = 0.25f, .gain = 0.5f, .envelope = kPluck,
                               .filter = {.type = FilterType::HighPass, .cutoffStart = 1500}, .seed = 62});
    auto roll = Synth::Noise({.seconds = 2.6f, .gain = 0.7f,
                              .envelope = {.attack = 0.05f, .decay = 2.5f, .sustain = 0, .release = 0.05f},
                              .filter = {.type = FilterType::LowPass, .cutoffStart = 500, .cutoffEnd = 70, .q = 1.2f},
                              .tremolo = {.hz = 3, .depth = 0.6f}, .seed = 63});
    return Synth::Mix({{crack}, {roll, 0.08f}}, "thunder");
  };
  t["fire_crackle"] = [] {
    // A low roar with sharp crackles, two seconds, loopable.
    std::vector<MixPart> parts{{NoiseBed({.seconds = 2.0f, .gain = 0.3f,
                                          .filter = {.type = FilterType::LowPass, .cutoffStart = 600, .q = 1},
                                          .tremolo = {.hz = 2, .depth = 0.3f}, .seed = 64})}};
    for (int i = 0; i < 11; ++i)
      parts.push_back({Breath(0.012f + 0.004f * F(i % 3), 2500.0f + 400.0f * F(i % 4), 0.55f,
                              640u + static_cast<uint32_t>(i), kPluck, 1.5f),
                       0.07f + 0.17f * F(i) + 0.05f * F((i * 3) % 2)});
    return Synth::Slice(Synth::Mix(parts), 0, 2.0f, "fire_crackle");
  };
  t["extinguish"] = [] {
    // Water on flames: a burst of sizzle that settles into a hiss and dies.
    auto sizzle = Synth::Noise({.seconds = 1.0f, .gain = 0.5f,
                                .envelope = {.attack = 0.01f, .decay = 1.0f, .sustain = 0, .release = 0.02f},
                                .filter = {.type = FilterType::HighPass, .cutoffStart = 6000, .cutoffEnd = 1800},
                                .seed = 65});
    auto splash = Synth::Noise({.seconds = 0.2f, .gain = 0.35f, .envelope = kPluck,
                                .filter = {.type = FilterType::LowPass, .cutoffStart = 1200}, .seed = 66});
    return Synth::Mix({{splash}, {sizzle, 0.02f}}, "extinguish");
  };
  t["asteroid"] = [] {
    // A rock roaring through the sky: rumble and rushing air, 1.5 s, loopable.
    auto air = NoiseBed({.seconds = 1.5f, .gain = 0.4f,
                         .filter = {.type = FilterType::LowPass, .cutoffStart = 900, .q = 1.5f},
                         .tremolo = {.hz = 6, .depth = 0.3f}, .seed = 67});
    auto rumble = ToneBed({.wave = Wave::Saw, .freqStart = 44, .seconds = 1.5f, .gain = 0.3f,
                           .filter = {.type = FilterType::LowPass, .cutoffStart = 200}});
    return Synth::Mix({{air}, {rumble}}, "asteroid");
  };
  t["impact_thud"] = [] {
    // A heavy body landing on dust: a deep thud with a puff of debris.
    auto dust = Synth::Noise({.seconds = 0.4f, .gain = 0.3f, .envelope = kPluck,
                              .filter = {.type = FilterType::LowPass, .cutoffStart = 600}, .seed = 68});
    return Synth::Mix({{Thud(80, 35, 0.6f, 0.7f)}, {dust}}, "impact_thud");
  };
  t["boiling"] = [] {
    // A pot at a rolling boil: bubbles over a low simmer, 1.5 s, loopable.
    std::vector<MixPart> parts{{NoiseBed({.seconds = 1.5f, .gain = 0.18f,
                                          .filter = {.type = FilterType::LowPass, .cutoffStart = 400, .q = 1}, .seed = 69})}};
    for (int i = 0; i < 16; ++i)
      parts.push_back({Bubble(220.0f + 55.0f * F((i * 5) % 8), 0.04f + 0.01f * F(i % 3), 0.4f),
                       0.03f + 0.088f * F(i)});
    return Synth::Slice(Synth::Mix(parts), 0, 1.5f, "boiling");
  };
}

void AddTools(SoundRecipeTable& t) {
  t["slide_up"] = [] {
    auto zip = Synth::Tone({.wave = Wave::Triangle, .freqStart = 250, .freqEnd = 1100, .seconds = 0.35f, .gain = 0.5f,
                            .envelope = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.6f, .release = 0.08f}});
    auto rub = Synth::Noise({.seconds = 0.35f, .gain = 0.2f, .envelope = {.attack = 0.02f, .release = 0.1f},
                             .filter = {.type = FilterType::BandPass, .cutoffStart = 600, .cutoffEnd = 2400, .q = 2},
                             .seed = 71});
    return Synth::Mix({{zip}, {rub}}, "slide_up");
  };
  t["slap"] = [] {
    // A swatter smacking skin: a sharp crack over a short thump.
    auto smack = Synth::Noise({.seconds = 0.09f, .gain = 0.7f, .envelope = kPluck,
                               .filter = {.type = FilterType::BandPass, .cutoffStart = 2200, .q = 0.9f}, .seed = 72});
    return Synth::Mix({{smack}, {Thud(170, 90, 0.08f, 0.4f)}}, "slap");
  };
  t["spray"] = [] {
    return Synth::Noise({.seconds = 0.45f, .gain = 0.45f,
                         .envelope = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.7f, .release = 0.12f},
                         .filter = {.type = FilterType::HighPass, .cutoffStart = 4000}, .seed = 73},
                        "spray");
  };
  t["metal_clang"] = [] {
    return Synth::Renamed(Ring({520, 1390, 2270, 3410}, 0.9f, 0.3f), "metal_clang");
  };
  t["rock_crunch"] = [] {
    // Stone grinding and cracking: low grainy bursts over a dull knock.
    std::vector<MixPart> parts{{Thud(110, 55, 0.2f, 0.55f)}};
    for (int i = 0; i < 4; ++i)
      parts.push_back({Synth::Noise({.seconds = 0.07f, .gain = 0.5f, .envelope = kPluck,
                                     .filter = {.type = FilterType::LowPass, .cutoffStart = 900, .q = 1.5f},
                                     .seed = 740u + static_cast<uint32_t>(i)}),
                       0.06f * F(i)});
    return Synth::Mix(parts, "rock_crunch");
  };
  t["paper_rustle"] = [] {
    // Paper crumpling: many tiny bright crackles.
    std::vector<MixPart> parts;
    for (int i = 0; i < 12; ++i)
      parts.push_back({Breath(0.03f, 3000.0f + 300.0f * F(i % 5), 0.4f, 750u + static_cast<uint32_t>(i), kPluck, 1.2f),
                       0.04f * F(i) + 0.01f * F(i % 2)});
    return Synth::Mix(parts, "paper_rustle");
  };
  t["scissors_snip"] = [] {
    // Two blades closing: a scrape and a small metallic click.
    auto snip = [] {
      return Synth::Mix({{Breath(0.05f, 4500, 0.35f, 76, kPluck, 3)}, {Ring({3100, 4700}, 0.05f, 0.4f), 0.035f}});
    };
    return Synth::Concat({snip(), snip()}, 0.08f, "scissors_snip");
  };
  t["scissors_cutting"] = [] {
    // Snip after snip, 0.7 s; silent at both ends, so it loops.
    auto snip = Synth::Mix({{Breath(0.06f, 4000, 0.35f, 77, kPluck, 3)}, {Ring({2900, 4400}, 0.06f, 0.4f), 0.04f}});
    return Synth::Mix({{Synth::Silence(0.7f)}, {snip, 0.02f}, {snip, 0.37f}}, "scissors_cutting");
  };
  t["grab"] = [] {
    // A scuffle and a pair of handcuffs closing.
    auto lunge = Synth::Noise({.seconds = 0.18f, .gain = 0.4f, .envelope = {.attack = 0.06f, .release = 0.08f},
                               .filter = {.type = FilterType::BandPass, .cutoffStart = 400, .cutoffEnd = 2000, .q = 1.5f},
                               .seed = 78});
    auto cuffs = Synth::Concat({Ring({2500, 3700}, 0.06f, 0.45f), Ring({2600, 3900}, 0.08f, 0.45f)}, 0.04f);
    return Synth::Mix({{lunge}, {Thud(140, 60, 0.15f, 0.6f), 0.16f}, {cuffs, 0.35f}}, "grab");
  };
  t["siren"] = [] {
    // A police siren wailing up and down twice.
    return Synth::Tone({.wave = Wave::Triangle, .seconds = 1.8f, .gain = 0.45f,
                        .envelope = {.attack = 0.05f, .release = 0.15f},
                        .freqPath = {650, 1300, 1300, 650, 1300, 1300, 650}},
                       "siren");
  };
  t["drag_slide"] = [] {
    // Something pushed across a surface: a soft, rough scrape.
    return Synth::Noise({.seconds = 0.45f, .gain = 0.35f,
                         .envelope = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.7f, .release = 0.12f},
                         .filter = {.type = FilterType::LowPass, .cutoffStart = 900, .q = 1.2f},
                         .tremolo = {.hz = 14, .depth = 0.4f}, .seed = 79},
                        "drag_slide");
  };
  t["tap"] = [] { return Synth::Renamed(Click(1500, 0.05f, 0.6f, 80), "tap"); };
  t["shine"] = [] {
    // A sparkle: quick high notes ringing into a shimmer.
    return Synth::Sequence({.voice = eng::ToneRecipe{.gain = 0.45f, .envelope = kPluck, .tremolo = {.hz = 14, .depth = 0.4f}},
                            .notes = {{Synth::NoteHz("E6"), 0.07f, 1, 1}, {Synth::NoteHz("G#6"), 0.07f, 1, 1},
                                      {Synth::NoteHz("B6"), 0.07f, 1, 1}, {Synth::NoteHz("E7"), 0.6f, 1, 1}}},
                           "shine");
  };
  t["knob_spin"] = [] {
    // A knob turned quickly: ratchet clicks coming closer together.
    std::vector<MixPart> parts;
    float at = 0;
    for (int i = 0; i < 8; ++i) {
      parts.push_back({Click(1600.0f + 60.0f * F(i), 0.015f, 0.5f, 810u + static_cast<uint32_t>(i)), at});
      at += 0.085f - 0.006f * F(i);
    }
    return Synth::Mix(parts, "knob_spin");
  };
  t["balloon_pop"] = [] {
    // A rubber skin bursting: a loud broadband bang.
    auto bang = Synth::Noise({.seconds = 0.15f, .gain = 0.75f,
                              .envelope = {.attack = 0.001f, .decay = 0.1f, .sustain = 0, .release = 0.01f}, .seed = 82});
    return Synth::Mix({{bang}, {Thud(120, 50, 0.12f, 0.35f)}}, "balloon_pop");
  };
  t["inflate"] = [] {
    // A pump pushing air in three strokes while the rubber squeaks higher.
    std::vector<MixPart> parts;
    for (int i = 0; i < 3; ++i)
      parts.push_back({Synth::Noise({.seconds = 0.25f, .gain = 0.4f,
                                     .envelope = {.attack = 0.05f, .decay = 0.15f, .sustain = 0.5f, .release = 0.05f},
                                     .filter = {.type = FilterType::BandPass, .cutoffStart = 500.0f + 300.0f * F(i),
                                                .cutoffEnd = 1200.0f + 300.0f * F(i), .q = 1.5f},
                                     .seed = 830u + static_cast<uint32_t>(i)}),
                       0.33f * F(i)});
    parts.push_back({Synth::Tone({.wave = Wave::Triangle, .freqStart = 300, .freqEnd = 650, .seconds = 0.9f, .gain = 0.12f,
                                  .envelope = {.attack = 0.1f, .release = 0.1f}})});
    return Synth::Mix(parts, "inflate");
  };
  t["pencil_draw"] = [] {
    // A pencil scratching strokes on paper.
    return Synth::Noise({.seconds = 0.8f, .gain = 0.4f,
                         .envelope = {.attack = 0.03f, .decay = 0.3f, .sustain = 0.8f, .release = 0.1f},
                         .filter = {.type = FilterType::BandPass, .cutoffStart = 3500, .q = 1.5f},
                         .tremolo = {.hz = 6, .depth = 0.8f}, .seed = 84},
                        "pencil_draw");
  };
  t["pull_out"] = [] {
    // A root tearing out of the soil, then coming free with a soft pop.
    auto tear = Synth::Noise({.seconds = 0.35f, .gain = 0.45f,
                              .envelope = {.attack = 0.15f, .decay = 0.15f, .sustain = 0.6f, .release = 0.03f},
                              .filter = {.type = FilterType::LowPass, .cutoffStart = 500, .cutoffEnd = 1500, .q = 1.5f},
                              .seed = 85});
    auto pop = Synth::Tone({.freqStart = 250, .freqEnd = 650, .seconds = 0.08f, .gain = 0.55f, .envelope = kPluck});
    return Synth::Mix({{tear}, {pop, 0.34f}, {Thud(120, 60, 0.2f, 0.3f), 0.4f}}, "pull_out");
  };
  t["screw_open"] = [] {
    // A lid twisted open: four creaks and a suck of air as it comes loose.
    std::vector<MixPart> parts;
    for (int i = 0; i < 4; ++i)
      parts.push_back({Synth::Tone({.wave = Wave::Square, .freqStart = 620.0f + 60.0f * F(i), .freqEnd = 820.0f + 60.0f * F(i),
                                    .seconds = 0.12f, .gain = 0.3f,
                                    .envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.6f, .release = 0.03f},
                                    .vibrato = {.hz = 30, .depth = 0.8f},
                                    .filter = {.type = FilterType::LowPass, .cutoffStart = 2000}}),
                       0.16f * F(i)});
    parts.push_back({Synth::Tone({.freqStart = 500, .freqEnd = 1300, .seconds = 0.06f, .gain = 0.45f, .envelope = kPluck}),
                     0.68f});
    return Synth::Mix(parts, "screw_open");
  };
  t["vase_hit"] = [] {
    // A ceramic vase struck: a bright clink that rings briefly.
    return Synth::Mix({{Ring({2100, 3350, 5200}, 0.5f, 0.35f)}, {Breath(0.01f, 5000, 0.3f, 86, kPluck, 2)}}, "vase_hit");
  };
  t["gulp"] = [] {
    // Swallow after swallow, 0.9 s; silent at both ends, so it loops.
    auto gulp = Synth::Mix({{Synth::Tone({.wave = Wave::Triangle, .freqStart = 320, .freqEnd = 110, .seconds = 0.11f,
                                          .gain = 0.6f, .envelope = kPluck})},
                            {Bubble(260, 0.05f, 0.25f), 0.08f}});
    return Synth::Mix({{Synth::Silence(0.9f)}, {gulp, 0.05f}, {gulp, 0.5f}}, "gulp");
  };
  t["switch_toggle"] = [] {
    // A torch's slide switch: click, then clack.
    return Synth::Mix({{Click(2200, 0.02f, 0.55f, 87)}, {Click(1500, 0.025f, 0.5f, 88), 0.05f}}, "switch_toggle");
  };
}

}  // namespace

void AddLevelSounds(SoundRecipeTable& t) {
  AddVoices(t);
  AddAnimals(t);
  AddWeatherAndFire(t);
  AddTools(t);
}

}  // namespace scenes::sound_recipes
