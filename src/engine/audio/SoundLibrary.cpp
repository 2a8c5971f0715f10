#include "engine/audio/SoundLibrary.h"

#include "engine/core/Engine.h"

namespace eng {

SoundLibrary::SoundLibrary(Engine& engine) : engine_(engine) {}

const SoundRecipeTable& SoundLibrary::Builtins() {
  // Built once and never changed afterwards.
  static const SoundRecipeTable table = [] {
    SoundRecipeTable t;
    sound_recipes::AddUiSounds(t);
    sound_recipes::AddWorldSounds(t);
    sound_recipes::AddMusic(t);
    sound_recipes::AddLevelSounds(t);
    return t;
  }();
  return table;
}

std::vector<std::string> SoundLibrary::BuiltinNames() {
  std::vector<std::string> out;
  for (auto& [name, recipe] : Builtins()) out.push_back(name);
  return out;
}

AudioClipRef SoundLibrary::Make(const std::string& name) {
  auto& table = Builtins();
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second();
}

bool SoundLibrary::Has(const std::string& name) const { return added_.count(name) || Builtins().count(name); }

void SoundLibrary::Add(const std::string& name, SoundRecipe recipe) {
  added_[name] = std::move(recipe);
  built_.erase(name);
}

AudioClipRef SoundLibrary::Get(const std::string& name) {
  if (auto it = built_.find(name); it != built_.end()) return it->second;
  AudioClipRef clip;
  if (auto it = added_.find(name); it != added_.end())
    clip = it->second();
  else
    clip = Make(name);
  if (!clip) {
    engine_.log().Warning("No sound named '" + name + "' in the sound library");
    return nullptr;
  }
  built_[name] = clip;
  return clip;
}

}  // namespace eng
