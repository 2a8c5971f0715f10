#pragma once
// The first scene, "Splash": the splash with its loading bar, and the music player that
// lives for the whole run.
#include "engine/core/Engine.h"
#include "game/framework/LevelDatabase.h"

namespace scenes {

inline constexpr float kSplashTime = 2.5f;

// Builds the first scene; its splash loads the stored level from `levels` (the game's
// list when empty).
void BuildFirstScene(eng::Engine& engine, LevelDatabaseRef levels = {});

}  // namespace scenes
