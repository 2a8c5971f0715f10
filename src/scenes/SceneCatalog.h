#pragma once
// Every scene of the game, with its builder and, for levels, its solve script.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "scenes/SolveScript.h"

namespace scenes {

struct SceneEntry {
  std::string name;
  eng::SceneBuilder build;
  SolveScript solve;  // empty for scenes that are not levels
  std::string hint;   // the hint text a stuck player is shown (levels)
};

// The level scenes in play order (the level database's list).
std::vector<SceneEntry> LevelScenes();
// Every scene: the first scene, then the levels.
std::vector<SceneEntry> AllScenes();
// Registers every scene of AllScenes() with the engine.
void RegisterAllScenes(eng::Engine& engine);
// Name of the first scene of the application.
inline constexpr const char* kFirstScene = "Splash";

}  // namespace scenes
