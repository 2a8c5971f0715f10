#pragma once
// Records a run as it is played (window or headless): the start when the first scene is
// about to load, then every raw input the engine is fed, the window's focus changes and
// low-memory warnings, and each frame's time. Writing happens off the game's thread.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "player/CommandLine.h"
#include "player/FocusPause.h"
#include "player/RecordingWriter.h"

namespace player {

class RunRecorder {
 public:
  // Empty with `error` when the file cannot be written.
  static std::unique_ptr<RunRecorder> Open(const std::filesystem::path& file, std::string& error);
  ~RunRecorder();

  // Before the first scene loads: the stored state, seed, device and clock of the start.
  void Begin(eng::Engine& engine, const PlayerOptions& options);
  // Just before each engine frame, with the frame's real seconds.
  void BeforeFrame(eng::Engine& engine, float dt);
  // After the window's focus state may have changed.
  void Focus(const FocusPause& focus);
  // Stops listening and closes the file. False with `error` when it could not be written.
  bool Finish(std::string& error);
  uint64_t framesRecorded() const { return lastFrame_; }
  // The stored state's checksum when the recording finished.
  const std::string& endChecksum() const { return checksum_; }

 private:
  explicit RunRecorder(std::unique_ptr<RecordingWriter> writer) : writer_(std::move(writer)) {}
  void Stop();

  std::unique_ptr<RecordingWriter> writer_;
  eng::Engine* engine_ = nullptr;
  eng::Connection lowMemory_;
  int64_t clockStart_ = 0;
  uint64_t lastFrame_ = 0;
  std::string checksum_;
  bool focused_ = true, minimized_ = false, background_ = false;
};

}  // namespace player
