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
  // Before the first scene of each engine loads (the first, and again after each restart).
  void Begin(eng::Engine& engine);
  // True once the recorded run's last frame has run.
  bool finished() const { return frame_ >= rec_.lastFrame; }
  // The recorded app closed and started again before the coming frame: the caller ends the
  // engine after EndEngine() and starts a new one on the same data folder.
  bool RestartDue() const;
  void EndEngine(eng::Engine& engine);
  // Feeds what came before the coming frame; returns that frame's time.
  float BeforeFrame(eng::Engine& engine);
  uint64_t frame() const { return frame_; }

 private:
  // A consent form on screen gets the answer the recorded player gave before this frame.
  void AnswerConsentForm(eng::Engine& engine, const RecordedFrame& frame, size_t first);

  Recording rec_;
  size_t next_ = 0;     // the next listed frame
  size_t nextEvent_ = 0;  // the next event of that frame
  uint64_t frame_ = 0;  // frames run
  float dt_ = 0;
  double segmentStart_ = 0;  // real seconds of the run when the current engine started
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
void PrintReplayEnd(const ReplayDriver& replay, eng::Engine& engine, std::ostream& out);

}  // namespace player
