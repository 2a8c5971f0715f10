#pragma once
// Sounds by name. The game registers a recipe per name at boot; the clip is built on first
// use and kept, so each name is one clip object for the whole run (loops are told apart by
// clip identity):
//   engine.system<SoundLibrary>().Get("coin")
// The library holds no sounds of its own: the recipes belong to the game.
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

  // The clip of a registered recipe, built on first use; nullptr (and a warning) for an
  // unknown name.
  AudioClipRef Get(const std::string& name);
  bool Has(const std::string& name) const;
  // Adds or replaces a recipe (a clip already built under the name is dropped).
  void Add(const std::string& name, SoundRecipe recipe);
  // Adds a recipe unless the name is already registered; true when it was added.
  bool Provide(const std::string& name, SoundRecipe recipe);
  // The registered names, in order.
  std::vector<std::string> Names() const;

 private:
  Engine& engine_;
  SoundRecipeTable recipes_;
  std::map<std::string, AudioClipRef> built_;
};

}  // namespace eng
