#pragma once
// Ready-made sounds of the game by name ("click", "coin", "correct", "music", ...). Recipes
// live in a table (SoundRecipes*.cpp): adding a sound is one line there. The library is an
// engine system, so each clip is built once per run and keeps its identity:
//   engine.system<SoundLibrary>().Get("coin")
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineSystem.h"

namespace eng {

class Engine;

using SoundRecipe = std::function<AudioClipRef()>;
using SoundRecipeTable = std::map<std::string, SoundRecipe>;

class SoundLibrary : public EngineSystem {
 public:
  explicit SoundLibrary(Engine& engine);

  // The clip of a built-in or added recipe, built on first use; nullptr (and a warning)
  // for an unknown name.
  AudioClipRef Get(const std::string& name);
  bool Has(const std::string& name) const;
  // Adds or replaces a recipe for this run (a clip already built under the name is dropped).
  void Add(const std::string& name, SoundRecipe recipe);

  // The built-in recipes.
  static const SoundRecipeTable& Builtins();
  static std::vector<std::string> BuiltinNames();
  // Builds a built-in sound anew (no cache); nullptr for an unknown name.
  static AudioClipRef Make(const std::string& name);

 private:
  Engine& engine_;
  SoundRecipeTable added_;
  std::map<std::string, AudioClipRef> built_;
};

// The parts of the built-in table, one per recipe file.
namespace sound_recipes {
void AddUiSounds(SoundRecipeTable& table);
void AddWorldSounds(SoundRecipeTable& table);
void AddMusic(SoundRecipeTable& table);
void AddLevelSounds(SoundRecipeTable& table);
}  // namespace sound_recipes

}  // namespace eng
