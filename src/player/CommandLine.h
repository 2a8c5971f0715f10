#pragma once
// The player's command line.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/NumberText.h"
#include "player/SafeAreaOption.h"

namespace player {

struct PlayerOptions {
  bool headless = false;
  bool autoplay = false;
  std::string screenshot;        // PNG file to write, empty: none
  float at = 2;                  // game seconds of the screenshot
  std::optional<int> level;      // 1-based level to start at
  std::optional<int> levels;     // autoplay only this many levels
  std::string dataDir;           // empty: the per-user folder
  bool reset = false;
  std::optional<int> memoryMB;
  uint64_t seed = 1;
  std::optional<uint64_t> monkey;  // events of random input to play (headless), with --seed
  bool events = false;
  bool json = false;             // with --events: print the log as stored, one JSON object a line
  std::string remoteConfig;      // JSON file of the simulated remote-config server, empty: its defaults
  std::string record;            // write a recording of the run to this file, empty: none
  std::string replay;            // play this recording back headless, empty: none
  bool atGiven = false;          // --at was on the command line
  std::optional<SafeAreaInsets> safeArea;  // simulated notch and bottom strip, pixels
  std::string consent = "required";  // behaviour of the simulated consent client (svc::ConsentProfile names)
  std::string ads = "fill";      // behaviour of the simulated ad services (svc::ServiceProfile names)
  std::string network = "on";    // the device's network (svc::NetworkProfile names)
  // Not flags: where to find the fonts (tests and unusual installs).
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string emojiFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  // Seconds of game time after which a plain headless run stops (no autoplay, no screenshot).
  float runFor = 10;
};

struct ParseResult {
  PlayerOptions options;
  std::optional<int> exitStatus;  // set: stop now with this status (help: 0, errors: 2)
};

// Parses argv. Help goes to `out`; errors (the message and a pointer to --help) to `err`.
ParseResult ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Every flag's long name ("--headless", ...), from the same definitions the parser uses:
// the documentation's flag tables are checked against it.
std::vector<std::string> CommandLineFlags();

}  // namespace player
