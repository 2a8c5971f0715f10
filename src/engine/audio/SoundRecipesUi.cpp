// Built-in sounds of the interface: clicks, verdicts, coins, pages, applause.
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"

namespace eng::sound_recipes {

void AddUiSounds(SoundRecipeTable& t) {
  t["click"] = [] { return Synth::Tone({.freqStart = 1800, .freqEnd = 1200, .seconds = 0.03f, .envelope = kPluck}, "click"); };
}

}  // namespace eng::sound_recipes
