/*
 * Builds the shared table of sound recipes once, offers it to the engine's sound library, and
 * hands out clips by name, bare or wrapped with volume and a loop flag.
 */
#include "scenes/sounds/GameSounds.h"

#include "scenes/sounds/SoundRecipes.h"

namespace scenes::sounds {

const eng::SoundRecipeTable& GameRecipes() {
  // Built once and never changed afterwards.
  static const eng::SoundRecipeTable table = [] {
    eng::SoundRecipeTable t;
    sound_recipes::AddUiSounds(t);
    sound_recipes::AddWorldSounds(t);
    sound_recipes::AddMusic(t);
    sound_recipes::AddLevelSounds(t);
    sound_recipes::AddSingleActionSounds(t);
    return t;
  }();
  return table;
}

void Register(eng::SoundLibrary& library, const eng::SoundRecipeTable& own) {
  for (const auto* table : {&GameRecipes(), &own})
    for (const auto& [name, recipe] : *table) library.Provide(name, recipe);
}

eng::AudioClipRef Clip(eng::Engine& engine, const std::string& name) {
  auto& library = engine.system<eng::SoundLibrary>();
  // Only the shared recipes are added here, so a level's own sounds must be registered beforehand.
  // A name that stays unknown repeats this registration on each call.
  if (!library.Has(name)) Register(library);
  return library.Get(name);
}

SoundData Once(eng::Engine& engine, const std::string& name, float volume) { return {Clip(engine, name), volume, false}; }
SoundData Loop(eng::Engine& engine, const std::string& name, float volume) { return {Clip(engine, name), volume, true}; }

}  // namespace scenes::sounds
