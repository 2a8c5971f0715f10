#pragma once
// The web build's command line: the page turns its address's parameters into flags
// (`?autoplay&levels=3` is `--autoplay --levels 3`), read by the desktop's parser. Flags that
// need files of the machine (recordings, screenshots, the event log's printout, another data
// folder or font) have no meaning in a page and are refused.
#include <iosfwd>
#include <string>
#include <vector>

#include "player/CommandLine.h"

namespace player {

// Where the page mounts the browser's persistent storage.
inline constexpr const char* kWebDataFolder = "/outwit";
// Where the page writes the fonts it fetched.
inline constexpr const char* kWebTextFont = "/fonts/DejaVuSans.ttf";
inline constexpr const char* kWebEmojiFont = "/fonts/NotoColorEmoji.ttf";

// As ParseCommandLine; `--headless` in a page means the fast autoplay (with --autoplay) that
// draws one frame of each slice it plays.
ParseResult ParseWebCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace player
