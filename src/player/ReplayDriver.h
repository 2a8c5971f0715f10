#pragma once
// Plays a recording back headless: the recorded stores go into the data folder, the engine
// starts with the recorded seed, device and clock, and before each frame the recorded
// inputs and window changes are fed, with the recorded frame time.
#include <filesystem>
#include <iosfwd>
#include <string>

#include "engine/core/Engine.h"
#include "player/CommandLine.h"
#include "player/FocusPause.h"
#include "player/Recording.h"

namespace player {

// Reads and checks a recording file, including that this version of the game made it.
// Empty with `error` (what is wrong, for the person who gave the file) otherwise.
std::optional<Recording> LoadRecording(const std::filesystem::path& file, std::string& error);

class ReplayDriver {
 public:
  explicit ReplayDriver(Recording recording) : rec_(std::move(recording)) {}
  const Recording& recording() const { return rec_; }

  // The options the recorded run started with (seed, device memory), on top of `options`.
  PlayerOptions StartOptions(const PlayerOptions& options) const;
  // Puts the recorded stores into `dataDir`, which must not hold any yet.
  bool PrepareDataFolder(const std::filesystem::path& dataDir, std::string& error) const;
  // Before the first scene loads.
  void Begin(eng::Engine& engine);
  // True once the recorded run's last frame has run.
  bool finished(const eng::Engine& engine) const { return engine.time().frameCount >= rec_.lastFrame; }
  // Feeds what came before the coming frame; returns that frame's time.
  float BeforeFrame(eng::Engine& engine);

 private:
  Recording rec_;
  size_t next_ = 0;
  float dt_ = 0;
  FocusPause focus_;
};

// A checksum of every stored value of both stores (keys, types and values; not the files'
// layout), as 16 hex digits.
std::string StoredStateChecksum(eng::Engine& engine);
// How a run stands now, as a recording's end line says it.
RecordedEnd EndOf(eng::Engine& engine);
// What differs between how a recorded run ended and how its replay did ("" when nothing).
std::string EndDifference(const RecordedEnd& recorded, const RecordedEnd& replayed);
// The lines printed at the end of a replay: frames, level reached, coins, checksum.
void PrintReplayEnd(eng::Engine& engine, std::ostream& out);

}  // namespace player
