#include "player/CommandLine.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace player {

ParseResult ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ParseResult result;
  PlayerOptions& o = result.options;
  CLI::App app{"Outwit, a trick-puzzle game", args.empty() ? "outwit" : args.front()};
  app.add_flag("--headless", o.headless, "no window; fixed 1/60 s frames, deterministic for a seed");
  app.add_flag("--autoplay", o.autoplay, "play through the level list with the solve scripts and report");
  app.add_option("--screenshot", o.screenshot, "write a PNG of the game at --at seconds and exit");
  app.add_option("--at", o.at, "game time of the screenshot, seconds")->check(CLI::NonNegativeNumber);
  app.add_option("--level", o.level, "start at level N of the list (1-based)")->check(CLI::PositiveNumber);
  app.add_option("--levels", o.levels, "with --autoplay: play only N levels")->check(CLI::PositiveNumber);
  app.add_option("--data-dir", o.dataDir, "keep saves and the event log in DIR");
  app.add_flag("--reset", o.reset, "delete the stored settings first");
  app.add_option("--memory-mb", o.memoryMB, "pretend the device has N MB of memory")->check(CLI::PositiveNumber);
  app.add_option("--seed", o.seed, "seed of the game's random generator");
  app.add_flag("--events", o.events, "print the event log and exit");
  app.add_option("--font", o.fontPath, "text font file (TrueType)");
  app.add_option("--emoji-font", o.emojiFontPath, "colour emoji font file");
  app.add_option("--run-for", o.runFor, "headless without autoplay: stop after this many game seconds")
      ->check(CLI::PositiveNumber);

  std::vector<std::string> rest(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
  std::reverse(rest.begin(), rest.end());  // CLI11 takes the arguments last-first
  try {
    app.parse(rest);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    result.exitStatus = 0;
  } catch (const CLI::ParseError& e) {
    err << "outwit: " << e.what() << "\n\n" << app.help();
    result.exitStatus = 2;
  }
  return result;
}

}  // namespace player
