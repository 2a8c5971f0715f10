#pragma once
// A seeded monkey: random presses, drags, releases, touches and wheel turns with odd frame
// lengths over every level of the list, now and then playing the level's solve script (which
// must still win after the random input: a level where it does not is soft-locked) and
// restarting the app; the invariants are checked after every frame.
//
// Usage: Monkey m(config, start); m.onEvent = ...; MonkeyReport r = m.Run();
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "scenes/SceneCatalog.h"
#include "scenes/monkey/EventGenerator.h"
#include "scenes/monkey/InvariantChecker.h"

namespace monkey {

struct MonkeyConfig {
  uint64_t seed = 1;
  uint64_t events = 1000;
  std::vector<scenes::SceneEntry> levels;  // empty: LevelScenes()
  GeneratorOdds odds;
};

struct MonkeyReport {
  uint64_t seed = 0;
  uint64_t events = 0;
  uint64_t frames = 0;
  int solves = 0;
  int restarts = 0;
  std::set<std::string> levelsVisited;
  std::vector<Finding> findings;
  // Solve scripts that lost after random input but won on the level reloaded: not a lock (a
  // counter moved, a shape dropped over the answer: a person sees and undoes it), listed so
  // that a script or a level can be made sturdier.
  std::vector<Finding> notes;
  // "monkey: seed 7, 2000 events, ... 0 findings" and one line per finding and note.
  std::string Describe() const;
};

// Starts the game on its data folder (the same folder every time: a restart).
using EngineStarter = std::function<std::unique_ptr<eng::Engine>()>;

class Monkey {
 public:
  Monkey(MonkeyConfig config, EngineStarter start);
  MonkeyReport Run();

  // Every event as it is about to be played, with the engine it goes to (a recorder's hook).
  std::function<void(const MonkeyEvent&, eng::Engine&)> onEvent;
  // Every engine the monkey starts, the first and each restart.
  std::function<void(eng::Engine&)> onEngineStarted;
  // Asked before each event: true ends the run early (a signal).
  std::function<bool()> stopRequested;

 private:
  void StartEngine(const eng::SettingsValues* before);
  void Frame(float seconds);
  Aim AimAt();
  void Play(const MonkeyEvent& e);
  void PlayThenRestartIfQuit(const MonkeyEvent& e);
  void LetGo();
  void Solve();
  // Plays the running level's solve script to its Next; empty when it won, else why not.
  std::string PlaySolveScript();
  void Restart(bool quit = false);
  bool RunUntil(const std::function<bool()>& done, float seconds);

  MonkeyConfig config_;
  EngineStarter start_;
  EventGenerator events_;
  InvariantChecker checker_;
  std::unique_ptr<eng::Engine> engine_;
  MonkeyReport report_;
  std::set<std::string> levelNames_;
  uint64_t aimVersion_ = 0;
  Aim aim_;
};

}  // namespace monkey
