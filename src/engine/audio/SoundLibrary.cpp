#include "engine/audio/SoundLibrary.h"

#include "engine/core/Engine.h"

namespace eng {

SoundLibrary::SoundLibrary(Engine& engine) : engine_(engine) {}

bool SoundLibrary::Has(const std::string& name) const { return recipes_.count(name) != 0; }

void SoundLibrary::Add(const std::string& name, SoundRecipe recipe) {
  recipes_[name] = std::move(recipe);
  built_.erase(name);
}

bool SoundLibrary::Provide(const std::string& name, SoundRecipe recipe) {
  return recipes_.emplace(name, std::move(recipe)).second;
}

std::vector<std::string> SoundLibrary::Names() const {
  std::vector<std::string> out;
  for (auto& [name, recipe] : recipes_) out.push_back(name);
  return out;
}

AudioClipRef SoundLibrary::Get(const std::string& name) {
  if (auto it = built_.find(name); it != built_.end()) return it->second;
  AudioClipRef clip;
  if (auto it = recipes_.find(name); it != recipes_.end() && it->second) clip = it->second();
  if (!clip) {
    engine_.log().Warning("No sound named '" + name + "' in the sound library");
    return nullptr;
  }
  built_[name] = clip;
  return clip;
}

}  // namespace eng
