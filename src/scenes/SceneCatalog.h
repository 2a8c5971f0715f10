#pragma once
// Every scene of the game, with its builder and, for levels, its solve script.
#include <string>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Engine.h"
#include "scenes/SolveScript.h"

namespace scenes {

// A level's scene file gives the builder, the solve script and its own sounds; the level list
// (levels/LevelList.txt) gives the name and the hint.
struct SceneEntry {
  std::string name{};
  eng::SceneBuilder build{};
  SolveScript solve{};  // empty for scenes that are not levels
  std::string hint{};   // the hint text a stuck player is shown (levels)
  // Recipes of the level's own sounds, by name (the shared ones are in scenes/sounds).
  eng::SoundRecipeTable sounds = {};
};

// The level scenes in play order (the level list, scenes/levels/LevelList.txt).
// Each builder registers the game's sounds and the level's own before it builds.
std::vector<SceneEntry> LevelScenes();
// The level scene of that name; throws std::out_of_range for an unknown name.
SceneEntry LevelScene(const std::string& name);
// Every scene: the first scene, then the levels.
std::vector<SceneEntry> AllScenes();
// Real seconds at the start of every scene in which no press lands.
inline constexpr float kSceneSettleSeconds = 0.3f;
// Registers every scene of AllScenes() and every sound recipe with the engine, and sets the
// game's settling moment at the start of each scene.
void RegisterAllScenes(eng::Engine& engine);
// Name of the first scene of the application.
inline constexpr const char* kFirstScene = "Splash";

}  // namespace scenes
