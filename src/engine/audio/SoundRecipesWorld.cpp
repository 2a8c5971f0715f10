// Built-in sounds of things in the levels: animals, water, machines, bangs.
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"

namespace eng::sound_recipes {

void AddWorldSounds(SoundRecipeTable& t) {
  t["beep"] = [] { return Synth::Tone({.freqStart = 1000, .seconds = 0.15f}, "beep"); };
}

}  // namespace eng::sound_recipes
