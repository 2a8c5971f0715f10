// Built-in music: the background loop.
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synth.h"

namespace eng::sound_recipes {

void AddMusic(SoundRecipeTable& t) {
  t["music"] = [] { return Synth::Silence(8.0f, "music"); };
}

}  // namespace eng::sound_recipes
