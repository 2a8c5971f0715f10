#include "player/web/WebOptions.h"

#include <ostream>

namespace player {

ParseResult ParseWebCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // A player's start has no flags: the defaults, without building the parser (on a slow
  // phone some 40 ms of a start that the player waits out, mostly compiling its code).
  ParseResult r = args.size() <= 1 ? ParseResult{} : ParseCommandLine(args, out, err);
  if (r.exitStatus) return r;
  const PlayerOptions& o = r.options;
  const char* refused = !o.record.empty()         ? "--record"
                        : !o.replay.empty()       ? "--replay"
                        : o.monkey                ? "--monkey"
                        : !o.screenshot.empty()   ? "--screenshot"
                        : o.events                ? "--events"
                        : !o.remoteConfig.empty() ? "--remote-config"
                        : !o.dataDir.empty()      ? "--data-dir"
                                                  : nullptr;
  if (refused) {
    err << "outwit: " << refused << " needs files of a computer; the web build has none\n";
    r.exitStatus = 2;
    return r;
  }
  if (o.headless && !o.autoplay) {
    err << "outwit: in a page, headless goes with autoplay\n";
    r.exitStatus = 2;
    return r;
  }
  r.options.dataDir = kWebDataFolder;
  r.options.fontPath = kWebTextFont;
  r.options.emojiFontPath = kWebEmojiFont;
  return r;
}

}  // namespace player
