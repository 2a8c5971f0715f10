#pragma once
// Device and operating-system odds and ends the game asks about. Tests set them; the
// desktop player fills them from the real machine.
#include <chrono>
#include <cstdint>
#include <functional>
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
  // The game runs as a desktop program (not in a browser page): the settings offer Quit and
  // the fullscreen switch.
  bool desktop = true;
  // What the host says about how lasting the saves' storage is (a browser's persistent
  // storage granted or not); shown in the settings when not empty.
  std::string storageNote;
  int unloadUnusedAssetsCount = 0;
  // Every address the game asked to open, in order (headless runs and tests read it).
  std::vector<std::string> openedUrls;
  // Opens an address in the system browser: false, with a reason in `error`, when it could
  // not. The desktop player installs one; without it (headless, tests) a request is only
  // recorded.
  using UrlOpener = std::function<bool(const std::string& url, std::string& error)>;
  UrlOpener urlOpener;
  // Where a progress backup code goes and comes from. The desktop player writes it to a file
  // in the user's documents folder (and puts it on the clipboard); without a hook (headless,
  // tests) the code is only kept in `backupCode`, where a restore also finds it.
  struct BackupPort {
    // Keeps `code`; `whereOrError` says where it went, or why it could not.
    std::function<bool(const std::string& code, std::string& whereOrError)> save;
    // Finds a code the player kept; false with a reason when there is none.
    std::function<bool(std::string& code, std::string& error)> load;
  };
  BackupPort backup;
  std::string backupCode;

  Signal<> lowMemory;  // raised by the player (or a test) when the system runs low
  // Raised by the player (or a test) with true when the app goes to the background, false
  // when it comes back.
  Signal<bool> applicationPause;
  // Raised by the player (or a test) with false when the window loses the focus (the player
  // left the game for another window) and true when it gets it back.
  Signal<bool> applicationFocus;

  // Set with a quit that is a refusal: what the player says and the exit status it ends with.
  std::string quitReason;
  int quitStatus = 0;

  void Quit() { quitRequested = true; }
  void Quit(int status, std::string reason) {
    quitRequested = true;
    quitStatus = status;
    quitReason = std::move(reason);
  }
  // Opens a web address in the system browser. Only http(s) addresses without spaces or
  // quotes are accepted; the address is never passed through a shell. A refused address or
  // a browser that cannot be started is a warning in the log and returns false.
  bool OpenURL(const std::string& url);
  void UnloadUnusedAssets() { ++unloadUnusedAssetsCount; }
};

// Memory of this machine in MB (the default of systemMemoryMB on the desktop).
int MachineMemoryMB();

}  // namespace eng
