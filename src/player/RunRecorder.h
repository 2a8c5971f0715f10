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
  // Just before each engine frame, with the frame's real seconds, and just after it. Only
  // what reaches the game between frames is recorded: what the game does to itself inside
  // a frame happens again on replay by itself.
  void BeforeFrame(eng::Engine& engine, float dt);
  void AfterFrame(eng::Engine& engine);
  // After the window's focus state may have changed.
  void Focus(const FocusPause& focus);
  // Stops listening and closes the file. False with `error` when it could not be written.
  bool Finish(std::string& error);
  uint64_t framesRecorded() const { return lastFrame_; }
  // How the run ended (the stored state's checksum, game time, scene).
  const RecordedEnd& end() const { return end_; }

 private:
  explicit RunRecorder(std::unique_ptr<RecordingWriter> writer) : writer_(std::move(writer)) {}
  void Stop();
  void Between(const RecordedEvent& event);
  bool AdShowing() const;

  std::unique_ptr<RecordingWriter> writer_;
  eng::Engine* engine_ = nullptr;
  eng::Connection lowMemory_;
  eng::Connection appPause_;
  bool inFrame_ = false;
  bool adShowing_ = false;  // a full-screen ad was up when the last frame ended
  int64_t clockStart_ = 0;
  uint64_t lastFrame_ = 0;
  RecordedEnd end_;
  bool focused_ = true, minimized_ = false, background_ = false;
};

}  // namespace player
