#pragma once
// Device and operating-system odds and ends the game asks about. Tests set them; the
// desktop player fills them from the real machine.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace eng {

// Local wall-clock time. By default the machine's; tests pin it or move it on.
class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  TimePoint Now() const;
  void SetFixed(TimePoint t) { fixed_ = t; }
  void UseSystem() { fixed_.reset(); offset_ = {}; }
  void Advance(std::chrono::seconds s);
  // Local time as "YYYY-MM-DD HH:MM:SS".
  static std::string Format(TimePoint t);
  // Parses Format's text; nothing when it does not parse.
  static std::optional<TimePoint> Parse(const std::string& text);

 private:
  std::optional<TimePoint> fixed_;
  std::chrono::seconds offset_{};
};

struct Platform {
  Clock clock;
  int systemMemoryMB = 4096;
  bool networkReachable = true;
  int screenWidth = 1080;
  int screenHeight = 1920;
  Rect safeArea{0, 0, 1080, 1920};
  int qualityLevel = 2;
  bool keepScreenOn = false;
  bool logEnabled = true;
  bool quitRequested = false;
  int unloadUnusedAssetsCount = 0;
  std::vector<std::string> openedUrls;  // the player opens each one in the browser

  Signal<> lowMemory;  // raised by the player (or a test) when the system runs low
  // Raised by the player (or a test) with true when the app goes to the background, false
  // when it comes back.
  Signal<bool> applicationPause;

  void Quit() { quitRequested = true; }
  // Only http(s) addresses are accepted; the player never passes them through a shell.
  bool OpenURL(const std::string& url);
  void UnloadUnusedAssets() { ++unloadUnusedAssetsCount; }
};

// Memory of this machine in MB (the default of systemMemoryMB on the desktop).
int MachineMemoryMB();

}  // namespace eng
