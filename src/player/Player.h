#pragma once
// The desktop player: sets up the engine on the data folder, then plays in a window, or
// runs headless (fixed 1/60 s frames) for autoplay and screenshots.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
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

class FocusPause;
class RunRecorder;
class Video;

// A run in a window, one frame at a time: the desktop loop calls Step until it returns false,
// the browser calls it from its frame callback. Finish ends the run (saves flushed, the
// recording closed) and gives the exit status.
class WindowedRun {
 public:
  // Null when the run cannot start (said on `err`).
  static std::unique_ptr<WindowedRun> Start(const PlayerOptions& options, const GameSetup& game,
                                            const std::filesystem::path& dataDir, Video& video, std::ostream& out,
                                            std::ostream& err, RunRecorder* recorder);
  ~WindowedRun();
  WindowedRun(const WindowedRun&) = delete;
  WindowedRun& operator=(const WindowedRun&) = delete;

  // Handles the pending events, runs one frame of `dt` seconds and, with `draw`, draws and
  // presents it. False once the run should end.
  bool Step(float dt, bool draw = true);
  // Sleeps out the rest of the frame where presenting did not wait for the display (see
  // FramePacing); for the desktop loop, a browser paces its own frame callback.
  void WaitForNextFrame();
  int Finish();

  eng::Engine& engine();
  // The pause the player holds; after changing it from outside, call FocusChanged.
  FocusPause& focus();
  void FocusChanged();
  // Opens the sound output and starts the sound warm-up, once. Start does it on the
  // desktop; a page calls it after its first drawn frame, which making the music's samples
  // (when it starts sounding) would otherwise hold back.
  void StartSound();
  // Frees what drawing can make again (textures), as for low memory.
  void ReleaseCaches();
  // Logical pixels kept below the canvas for a banner strip (the letterbox fits both).
  float reservedBottom() const;

 private:
  struct State;
  explicit WindowedRun(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

// Runs the player; returns the process exit status.
int RunPlayer(const PlayerOptions& options, const GameSetup& game, std::ostream& out, std::ostream& err);

// True when a display server is named in the environment.
bool DisplayAvailable();

}  // namespace player
