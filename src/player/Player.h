#pragma once
// The desktop player: sets up the engine on the data folder, then plays in a window, or
// runs headless (fixed 1/60 s frames) for autoplay and screenshots.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "player/CommandLine.h"
#include "scenes/SceneCatalog.h"

namespace player {

// The game to run: the scenes, the first one and the level list. Tests pass a demo game.
struct GameSetup {
  std::function<void(eng::Engine&)> registerScenes;
  std::string firstScene;
  std::vector<scenes::SceneEntry> levels;
  static GameSetup Outwit();
};

// Runs the player; returns the process exit status.
int RunPlayer(const PlayerOptions& options, const GameSetup& game, std::ostream& out, std::ostream& err);

// True when a display server is named in the environment.
bool DisplayAvailable();

}  // namespace player
