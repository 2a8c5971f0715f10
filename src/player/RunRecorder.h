#pragma once
// Records a run as it is played (window, headless, monkey): the start when the first scene
// is about to load, then, between each two frames, every raw input the engine is fed, the
// window's focus changes, low-memory warnings and background moves, full-screen ads the
// player closed, stored values written and scenes asked for from outside the game's frames,
// and app restarts; and each frame's time. Frames are seen through engine hooks, so it
// works whoever drives the frames. Writing happens off the game's thread.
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

  // Before the first scene of an engine loads: the start of the run for the first engine
  // (stored state, seed, device, clock), an app restart for each later one.
  void Begin(eng::Engine& engine, const PlayerOptions& options);
  // After the window's focus state may have changed.
  void Focus(const FocusPause& focus);
  // Stops listening and closes the file. False with `error` when it could not be written.
  bool Finish(std::string& error);
  uint64_t framesRecorded() const { return frame_; }
  // How the run ended (the stored state's checksum, game time, scene), known once finished.
  const RecordedEnd& end() const { return end_; }

 private:
  explicit RunRecorder(std::unique_ptr<RecordingWriter> writer) : writer_(std::move(writer)) {}
  void Detach();
  void Between(const RecordedEvent& event);
  void FrameStarts();
  void FrameEnds();
  void NoteStoreChanges(RecordedEvent::Store which, const eng::SettingsStore& store, eng::SettingsValues& seen);
  bool AdShowing() const;

  std::unique_ptr<RecordingWriter> writer_;
  bool started_ = false;
  eng::Engine* engine_ = nullptr;  // the engine being recorded; empty once it is gone
  eng::Connection lowMemory_;
  eng::Connection appPause_;
  int64_t clockStart_ = 0;
  uint64_t frame_ = 0;         // frames of the run so far, across restarts
  double segmentStart_ = 0;    // real seconds of the run when the current engine started
  double elapsed_ = 0;         // real seconds of the run at the end of the last frame
  bool inFrame_ = false;
  bool adShowing_ = false;     // a full-screen ad was up when the last frame ended
  eng::SettingsValues settingsSeen_, prefsSeen_;  // the stores as the game's frames left them
  bool focused_ = true, minimized_ = false, background_ = false;
  RecordedEnd end_;
};

}  // namespace player
