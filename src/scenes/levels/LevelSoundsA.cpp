/*
 * Makes sound effects from synthesis recipes and hands them out by name. Get asks the engine's
 * SoundLibrary first, and only for a name it lacks does it look in the recipe table and register
 * the match. The table stores callables, so building it synthesizes nothing. Looping sounds go
 * through LoopTone or LoopNoise, which take a cut out of a longer rendering, while one-shot sounds
 * are mixed or sequenced directly.
 */
#include "scenes/levels/LevelSoundsA.h"

#include <map>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"

namespace scenes::levelsounds {

namespace {

using eng::Synth;

// A seamless loop cut from the middle of a longer, settled sound.
eng::AudioClipRef LoopTone(eng::ToneRecipe r, const std::string& name) {
  // The wanted length is saved before the recipe is lengthened. For 1.0 s, 2.1 s are rendered and
  // the loop is taken from 1.0 to 2.0, past the filter's settling time and with 0.1 s to spare at
  // the end.
  float seconds = r.seconds;
  r.seconds = 2 * seconds + 0.1f;
  // Replaces whatever envelope the caller gave: a fade in or out would leave the two ends of the
  // loop at different levels.
  r.envelope = eng::kFlat;
  return Synth::LoopFrom(Synth::Tone(r), seconds, seconds, 0.05f, name);
}

// The noise counterpart of LoopTone, with the same lengthening and cut.
eng::AudioClipRef LoopNoise(eng::NoiseRecipe r, const std::string& name) {
  float seconds = r.seconds;
  r.seconds = 2 * seconds + 0.1f;
  r.envelope = eng::kFlat;
  return Synth::LoopFrom(Synth::Noise(r), seconds, seconds, 0.05f, name);
}

// The table is built on the first call and lives until the program ends, so references and
// iterators into it stay valid.
const std::map<std::string, eng::SoundRecipe>& Recipes() {
  static const std::map<std::string, eng::SoundRecipe> recipes = {
      // Air escaping from a flat tyre: high, steady hiss.
      {"tyreHiss",
       [] {
         // A 3 Hz tremolo completes three whole cycles in the one second loop, so its level
         // matches at the seam. A rate such as 2.5 Hz would end half a cycle out.
         return LoopNoise({.seconds = 1.0f, .gain = 0.3f,
                           .filter = {.type = eng::FilterType::HighPass, .cutoffStart = 3500, .q = 0.8f},
                           .tremolo = {.hz = 3, .depth = 0.15f}, .seed = 11},
                          "tyreHiss");
       }},
      // A wheel snapping onto its axle.
      {"clunk",
       [] {
         auto thud = Synth::Tone({.wave = eng::Wave::Triangle, .freqStart = 180, .freqEnd = 70, .seconds = 0.18f,
                                  .gain = 0.7f, .envelope = eng::kPluck});
         auto tick = Synth::Noise({.seconds = 0.04f, .gain = 0.35f, .envelope = eng::kPluck,
                                   .filter = {.type = eng::FilterType::BandPass, .cutoffStart = 2500, .q = 2}, .seed = 5});
         // Both parts start together: the short tick gives the contact its edge while the falling
         // thud carries on beneath it.
         return Synth::Mix({{thud}, {tick, 0.0f}}, "clunk");
       }},
      // A bright rising "yes!": three notes going up.
      {"yesChime",
       [] {
         // The notes last 0.09 + 0.09 + 0.3 = 0.48 s in all, with the last one held.
         return Synth::Sequence({.voice = {.wave = eng::Wave::Triangle, .gain = 0.5f, .envelope = eng::kPluck},
                                 .notes = {{Synth::NoteHz("C5"), 0.09f}, {Synth::NoteHz("E5"), 0.09f},
                                           {Synth::NoteHz("G5"), 0.3f}}},
                                "yesChime");
       }},
      // A hard fruit cracking open: a dull knock and a wet burst.
      {"melonCrack",
       [] {
         auto knock = Synth::Tone({.freqStart = 140, .freqEnd = 60, .seconds = 0.22f, .gain = 0.8f, .envelope = eng::kPluck});
         auto crack = Synth::Noise({.seconds = 0.25f, .gain = 0.5f,
                                    .envelope = {.attack = 0.002f, .decay = 0.2f, .sustain = 0, .release = 0.03f},
                                    .filter = {.type = eng::FilterType::LowPass, .cutoffStart = 5000, .cutoffEnd = 800},
                                    .seed = 23});
         return Synth::Mix({{knock}, {crack, 0.01f}}, "melonCrack");
       }},
      // A plastic rocker switch.
      {"switchClick",
       [] {
         auto a = Synth::Noise({.seconds = 0.02f, .gain = 0.6f, .envelope = eng::kPluck,
                                .filter = {.type = eng::FilterType::BandPass, .cutoffStart = 3000, .q = 3}, .seed = 7});
         auto b = Synth::Tone({.wave = eng::Wave::Square, .freqStart = 1200, .seconds = 0.03f, .gain = 0.25f,
                               .envelope = eng::kPluck});
         // The second click starts at 0.035 s, after the first has ended at 0.02 s. The gap of
         // 0.015 s lets the ear catch two contacts instead of one.
         return Synth::Mix({{a}, {b, 0.035f}}, "switchClick");
       }},
      // Mains hum of a heating element.
      {"electricHum",
       [] {
         // In one second the 100 Hz wave makes 100 whole cycles and the tremolo 4, so both meet
         // the seam in phase. Keep rate times length a whole number when changing either.
         return LoopTone({.wave = eng::Wave::Saw, .freqStart = 100, .seconds = 1.0f, .gain = 0.18f,
                          .tremolo = {.hz = 4, .depth = 0.1f},
                          .filter = {.type = eng::FilterType::LowPass, .cutoffStart = 600, .q = 1.2f}},
                         "electricHum");
       }},
      // Water at a rolling boil: bubbles over a low rumble, one second.
      {"boilBubbles",
       [] {
         std::vector<eng::MixPart> parts;
         parts.push_back({LoopNoise({.seconds = 1.0f, .gain = 0.25f,
                                     .filter = {.type = eng::FilterType::LowPass, .cutoffStart = 500, .q = 1}, .seed = 3},
                                    "rumble")});
         for (int i = 0; i < 12; ++i) {
           // The multiply and remainder scatter the pitches in a fixed way: i = 0, 1, 2, 3 gives
           // 250, 670, 550 and 430 Hz, so the bubbles do not climb like a scale.
           float from = 250.0f + 60.0f * static_cast<float>((i * 7) % 9);
           float len = 0.04f + 0.01f * static_cast<float>(i % 3);
           // Each bubble rises to 2.2 times its starting pitch, and a new one starts every 0.08 s.
           // The last starts at 0.88 s and lasts 0.06 s, so it finishes before the one second cut.
           // More bubbles or wider spacing could push one over the seam.
           parts.push_back({Synth::Tone({.freqStart = from, .freqEnd = from * 2.2f, .seconds = len, .gain = 0.35f,
                                         .envelope = {.attack = 0.003f, .decay = len, .sustain = 0, .release = 0.005f}}),
                            0.08f * static_cast<float>(i), 0.7f});
         }
         // Trims the mix to exactly the length of the rumble loop, so that both repeat together.
         return Synth::Slice(Synth::Mix(parts), 0, 1.0f, "boilBubbles");
       }},
      // A kettle's whistle: a high, breathy tone that wavers a little.
      {"kettleWhistle",
       [] {
         // The vibrato and tremolo make 6 and 5 whole cycles in the loop, and the pitch is back at
         // its centre at the seam.
         return LoopTone({.freqStart = 2100, .seconds = 1.0f, .gain = 0.22f, .vibrato = {.hz = 6, .depth = 0.15f},
                          .tremolo = {.hz = 5, .depth = 0.2f}},
                         "kettleWhistle");
       }},
  };
  return recipes;
}

}  // namespace

eng::AudioClipRef Get(eng::Engine& engine, const std::string& name) {
  auto& library = engine.system<eng::SoundLibrary>();
  // The library is checked first, so a recipe is added at most once per library and an existing
  // sound of the same name wins. A name found in neither place goes on to library.Get, which
  // decides the result.
  if (!library.Has(name)) {
    auto it = Recipes().find(name);
    if (it != Recipes().end()) library.Add(name, it->second);
  }
  return library.Get(name);
}

}  // namespace scenes::levelsounds
