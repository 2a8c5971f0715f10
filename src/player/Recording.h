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
#include "engine/settings/SettingsFormat.h"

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
  enum class Kind : uint8_t { Input, Focus, LowMemory, AppPause, AdClose, Restart, SceneLoad, StoreSet, StoreDelete };
  enum class Store : uint8_t { Settings, SharedPrefs };
  Kind kind = Kind::Input;
  eng::RawInput input;  // Input
  // Focus: the window's state after the change.
  bool focused = true, minimized = false, background = false;
  bool paused = false;  // AppPause: to the background (true) or back (false)
  // StoreSet / StoreDelete: a stored value written from outside the game's frames (a
  // dialog, the autopilot skipping a level); SceneLoad: a scene asked for likewise.
  Store store = Store::Settings;
  std::string name;             // the key, or the scene
  eng::SettingsValue value = 0;  // StoreSet

  static RecordedEvent Of(const eng::RawInput& in) {
    RecordedEvent e = Make(Kind::Input);
    e.input = in;
    return e;
  }
  static RecordedEvent Focus(bool focused, bool minimized, bool background) {
    RecordedEvent e = Make(Kind::Focus);
    e.focused = focused;
    e.minimized = minimized;
    e.background = background;
    return e;
  }
  static RecordedEvent LowMemory() { return Make(Kind::LowMemory); }
  static RecordedEvent AppPause(bool paused) {
    RecordedEvent e = Make(Kind::AppPause);
    e.paused = paused;
    return e;
  }
  // The player closed the full-screen ad (its close button, or the autopilot).
  static RecordedEvent AdClose() { return Make(Kind::AdClose); }
  // The app was closed and started again on the same data folder.
  static RecordedEvent Restart() { return Make(Kind::Restart); }
  static RecordedEvent SceneLoad(std::string scene) {
    RecordedEvent e = Make(Kind::SceneLoad);
    e.name = std::move(scene);
    return e;
  }
  static RecordedEvent StoreSet(Store store, std::string key, eng::SettingsValue value) {
    RecordedEvent e = Make(Kind::StoreSet);
    e.store = store;
    e.name = std::move(key);
    e.value = std::move(value);
    return e;
  }
  static RecordedEvent StoreDelete(Store store, std::string key) {
    RecordedEvent e = Make(Kind::StoreDelete);
    e.store = store;
    e.name = std::move(key);
    return e;
  }

 private:
  static RecordedEvent Make(Kind kind) {
    RecordedEvent e;
    e.kind = kind;
    return e;
  }

};

// A frame that differs from the one before it: another frame time, or events before it.
struct RecordedFrame {
  uint64_t frame = 0;  // 1-based frame number of the run (counted on across app restarts)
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
