#pragma once
// A recorded run: where it started (seed, version, device, stored state, clock) and every
// input the engine was given, by frame, with each frame's time. The file form is in the
// README ("Recordings"); RecordingFormat reads and writes it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/RawInput.h"

namespace player {

inline constexpr int kRecordingFormat = 1;

struct RecordingStart {
  std::string version;          // the game's version that made it
  uint64_t seed = 1;
  int memoryMB = 4096;          // the device memory the game was told about
  bool networkReachable = true;
  int64_t clockStartMicros = 0;  // local clock at the start, microseconds since the epoch
  // The stores' files as they were when the first scene loaded; empty: none (a fresh start).
  std::optional<std::string> settings;
  std::optional<std::string> sharedPrefs;
  // The outside services' profiles the run used (name -> profile), so their stand-ins
  // behave the same on replay.
  std::map<std::string, std::string> services;
};

// Something that reached the game between two frames.
struct RecordedEvent {
  enum class Kind : uint8_t { Input, Focus, LowMemory, AppPause, AdClose };
  Kind kind = Kind::Input;
  eng::RawInput input;  // Input
  // Focus: the window's state after the change.
  bool focused = true, minimized = false, background = false;
  bool paused = false;  // AppPause: to the background (true) or back (false)

  static RecordedEvent Of(const eng::RawInput& in) { return {Kind::Input, in}; }
  static RecordedEvent Focus(bool focused, bool minimized, bool background) {
    return {Kind::Focus, {}, focused, minimized, background};
  }
  static RecordedEvent LowMemory() { return {Kind::LowMemory, {}}; }
  static RecordedEvent AppPause(bool paused) { return {Kind::AppPause, {}, true, false, false, paused}; }
  // The player closed the full-screen ad (its close button, or the autopilot).
  static RecordedEvent AdClose() { return {Kind::AdClose, {}}; }
};

// A frame that differs from the one before it: another frame time, or events before it.
struct RecordedFrame {
  uint64_t frame = 0;  // 1-based frame number (the engine's frame counter while it runs)
  float dt = 0;        // its real seconds
  std::vector<RecordedEvent> events;  // fed just before it, in order
};

// How the run ended, so that a replay can tell whether it went the same way.
struct RecordedEnd {
  std::string checksum;             // the stored state's (16 hex digits); empty: not known
  std::optional<double> gameTime;   // game seconds
  std::optional<std::string> scene; // the running scene
};

struct Recording {
  RecordingStart start;
  std::vector<RecordedFrame> frames;  // increasing frame numbers; frames not listed repeat the last time
  uint64_t lastFrame = 0;             // the run's last frame
  RecordedEnd end;
};

}  // namespace player
