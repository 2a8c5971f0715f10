// Built-in music: the gentle background loop.
#include "engine/audio/Synth.h"
#include "scenes/sounds/SoundRecipes.h"

namespace scenes::sound_recipes {

using namespace eng;  // the synthesizer's vocabulary

namespace {
float Hz(const char* note) { return Synth::NoteHz(note); }

// Four bars of C - Am - F - G at 120 beats a minute: 8 seconds exactly. Every note ends
// inside its slot, so the end runs into the start without a seam.
AudioClipRef Music() {
  constexpr float kBeat = 0.5f;
  const char* tune[] = {"E5", "G5", "C6", "G5", "A5", "G5", "E5", "C5",
                        "F5", "A5", "C6", "A5", "G5", "F5", "D5", "B4"};
  std::vector<Note> melody;
  for (const char* n : tune) melody.push_back({Hz(n), kBeat, 1, 0.95f});
  auto lead = Synth::Sequence({.voice = eng::ToneRecipe{.wave = Wave::Triangle, .gain = 0.3f,
                                         .envelope = {.attack = 0.01f, .decay = 0.35f, .sustain = 0.25f, .release = 0.08f}},
                               .notes = melody});

  const char* roots[] = {"C3", "A2", "F2", "G2"};
  std::vector<Note> bassNotes;
  for (const char* r : roots) {
    bassNotes.push_back({Hz(r), 2 * kBeat, 1, 0.9f});
    bassNotes.push_back({Hz(r) * 1.5f, 2 * kBeat, 0.8f, 0.9f});  // root, then fifth
  }
  auto bass = Synth::Sequence({.voice = eng::ToneRecipe{.gain = 0.35f, .envelope = {.attack = 0.02f, .decay = 0.5f, .sustain = 0.5f, .release = 0.1f}},
                               .notes = bassNotes});

  const std::vector<std::vector<const char*>> chords{{"C4", "E4", "G4"}, {"A3", "C4", "E4"}, {"F3", "A3", "C4"}, {"G3", "B3", "D4"}};
  std::vector<AudioClipRef> pads;
  for (auto& chord : chords) {
    std::vector<float> freqs;
    for (const char* n : chord) freqs.push_back(Hz(n));
    pads.push_back(Synth::Chord({.seconds = 4 * kBeat, .gain = 0.3f, .envelope = {.attack = 0.4f, .release = 0.5f},
                                 .tremolo = {.hz = 2, .depth = 0.2f}},
                                freqs));
  }
  auto pad = Synth::Concat(pads);
  return Synth::Mix({{lead}, {bass}, {pad, 0, 0.6f}}, "music");
}
}  // namespace

void AddMusic(SoundRecipeTable& t) { t["music"] = [] { return Music(); }; }

}  // namespace scenes::sound_recipes
