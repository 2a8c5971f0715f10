/*
 * Sets up a CLI11 parser whose options write into PlayerOptions, runs it once and reports the
 * outcome through exitStatus: 0 after the help or version text, 2 after a bad command line, and
 * left as it was when parsing succeeds. The validators run during parsing; an empty string from
 * one means the value is accepted, and other text becomes the error message. Rules on which
 * options may go together are added once the options exist. The safe area alone passes through a
 * local string and is converted after the parse.
 */
#include "player/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

#include "player/Version.h"
#include "services/ServiceProfile.h"
#include "services/consent/ConsentProfile.h"

namespace player {

namespace {

// Checks that say in plain words what a value must be (CLI11's own print the limits of a
// double for a word where a number belongs).
CLI::Validator WholeAbove0() {
  return CLI::Validator(
      [](std::string& v) -> std::string {
        // Read as a wider type than the int it ends up in, so that 2147483648 can be seen as one
        // too many and refused, while 2147483647 passes.
        long long n = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The end test refuses text with a number only at its start, such as "12x" or "1.5". Empty
        // text fails through the error code.
        if (ec != std::errc() || end != v.data() + v.size() || n <= 0 || n > std::numeric_limits<int>::max())
          return "must be a whole number above 0, not '" + v + "'";
        return {};
      },
      "N>0", "whole number above 0");
}

// Game time is a float: past a day of it a run is a mistake (1e300 became infinity and the
// run never ended).
constexpr double kMostSeconds = 86400;

CLI::Validator Seconds(bool zeroAllowed) {
  return CLI::Validator(
      [zeroAllowed](std::string& v) -> std::string {
        char* end = nullptr;
        double x = std::strtod(v.c_str(), &end);
        // strtod accepts "inf" and "nan", so isfinite has to turn them away; the end test refuses
        // "5s".
        bool number = !v.empty() && end == v.c_str() + v.size() && std::isfinite(x);
        // Zero depends on the option: --at 0 is a valid moment for a screenshot, while --run-for
        // must be above 0.
        if (!number || x < 0 || (x == 0 && !zeroAllowed) || x > kMostSeconds)
          return std::string("must be a number of seconds ") + (zeroAllowed ? "from 0" : "above 0") + " up to " +
                 std::to_string(static_cast<int>(kMostSeconds)) + ", not '" + v + "'";
        return {};
      },
      zeroAllowed ? "SECONDS>=0" : "SECONDS>0", "seconds");
}

// A 64-bit seed, written in decimal digits only: "-1" wrapped and "2^64" was clamped.
CLI::Validator Seed() {
  return CLI::Validator(
      [](std::string& v) -> std::string {
        uint64_t n = 0;
        // For an unsigned type from_chars accepts no minus sign, so "-1" fails at its first
        // character, and 18446744073709551616 comes back as out of range.
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        if (v.empty() || ec != std::errc() || end != v.data() + v.size())
          return "must be a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()) +
                 ", not '" + v + "'";
        return {};
      },
      "SEED", "seed");
}

// The lambda keeps the pointer and not a copy of the text, so pass something that outlives the
// parser, such as the string literals used below.
CLI::Validator NotEmpty(const char* what) {
  return CLI::Validator(
      [what](std::string& v) -> std::string { return v.empty() ? std::string("must name ") + what + ", not be empty" : ""; },
      "", what);
}

CLI::Validator SafeAreaValue() {
  return CLI::Validator(
      [](std::string& v) -> std::string {
        std::string error;
        // Parsed here only to check it; the result is dropped and ParseCommandLine parses the text
        // again for the value.
        if (ParseSafeArea(v, error)) return {};
        return error + ", not '" + v + "'";
      },
      "TOP,BOTTOM", "safe area");
}

CLI::Validator AdsProfileName() {
  return CLI::Validator(
      [](std::string& v) -> std::string {
        // The accepted names come from the profile class itself, so a new profile needs no change
        // here; the list is built only for the error message.
        if (svc::ServiceProfile::Named(v)) return {};
        std::string names;
        for (auto& n : svc::ServiceProfile::Names()) names += (names.empty() ? "" : ", ") + n;
        return "must be one of " + names + ", not '" + v + "'";
      },
      "PROFILE", "ads profile");
}

CLI::Validator ConsentProfileName() {
  return CLI::Validator(
      [](std::string& v) -> std::string {
        if (svc::ConsentProfile::Named(v)) return {};
        std::string names;
        for (auto& n : svc::ConsentProfile::Names()) names += (names.empty() ? "" : ", ") + n;
        return "must be one of " + names + ", not '" + v + "'";
      },
      "PROFILE", "consent profile");
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ParseResult result;
  // Options write straight through this reference, so those not given keep the defaults of
  // PlayerOptions, and a parse that fails may leave some already set.
  PlayerOptions& o = result.options;
  // The program name is used in the help text; the fallback covers an empty argument list, where
  // front() would be undefined.
  CLI::App app{"Outwit, a trick-puzzle game", args.empty() ? "outwit" : args.front()};
  app.add_flag("--headless", o.headless, "no window; fixed 1/60 s frames, deterministic for a seed");
  app.add_flag("--autoplay", o.autoplay, "play through the level list with the solve scripts and report");
  app.add_option("--screenshot", o.screenshot, "write a PNG of the game at --at seconds and exit")
      ->check(NotEmpty("a file"));
  app.add_option("--at", o.at, "game time of the screenshot, seconds")->check(Seconds(true));
  app.add_option("--level", o.level, "start at level N of the list (1-based)")->check(WholeAbove0());
  app.add_option("--levels", o.levels, "with --autoplay: play only N levels")->check(WholeAbove0());
  app.add_option("--data-dir", o.dataDir, "keep saves and the event log in DIR")->check(NotEmpty("a folder"));
  app.add_flag("--reset", o.reset, "delete the stored settings first");
  app.add_option("--memory-mb", o.memoryMB, "pretend the device has N MB of memory")->check(WholeAbove0());
  app.add_option("--seed", o.seed, "seed of the game's random generator (0 to 2^64-1)")->check(Seed());
  // The option is kept in a variable because --json names it as a requirement.
  auto* events = app.add_flag("--events", o.events, "print the event log readably (time, channel, event, parameters) and exit");
  app.add_flag("--json", o.json, "with --events: print the log as stored, one JSON object a line")->needs(events);
  app.add_option("--remote-config", o.remoteConfig,
                 "serve the remote values of this JSON file (see README); a file that cannot be used is said on "
                 "stderr and the defaults stay");
  // The bounds are 64-bit, so the count may go beyond an int, and the description stands in the
  // help in place of the long upper limit.
  app.add_option("--monkey", o.monkey,
                 "headless: play EVENTS random inputs over every level (seeded by --seed), check the game's "
                 "invariants after every frame, report the findings (status 1 when there are any)")
      ->check(CLI::Range(uint64_t{1}, std::numeric_limits<uint64_t>::max()).description("EVENTS>0"));
  app.add_option("--ads", o.ads, "how the simulated ad services behave: " + svc::ServiceProfile::Describe())
      ->check(AdsProfileName());
  app.add_option("--consent", o.consent,
                 "how the simulated consent client behaves: required (the consent form is shown until the "
                 "player has answered it), not-required (no form), error (the consent update fails)")
      ->check(ConsentProfileName());
  // CLI11 holds a reference to this string and fills it during the parse, so it has to live until
  // then.
  std::string safeArea;
  auto* safeAreaOption =
      app.add_option("--safe-area", safeArea,
                     "pretend the screen has a notch: TOP and BOTTOM pixels (0 to " +
                         std::to_string(kMaxSafeAreaInset) + ") outside the safe area, e.g. 120,60")
          ->check(SafeAreaValue());
  app.add_option("--font", o.fontPath, "text font file (TrueType)");
  app.add_option("--emoji-font", o.emojiFontPath, "colour emoji font file");
  app.add_option("--run-for", o.runFor, "headless without autoplay: stop after this many game seconds")
      ->check(Seconds(false));
  app.set_version_flag("--version", std::string("outwit ") + kVersion, "print the version and exit");
  auto* record = app.add_option("--record", o.record, "write a recording of the run (every input, by frame) to FILE");
  auto* replay = app.add_option("--replay", o.replay,
                                "play a recording back headless and print the level, coins and stored-state checksum");
  // CLI11 notes an exclusion on both options, so one call covers either order on the command line.
  // These rules follow all the add calls because get_option below throws for a name that has not
  // been added.
  record->excludes(replay);
  // A recording does not hold the safe area, so its replay would not place the HUD the same.
  safeAreaOption->excludes(record)->excludes(replay);
  // The recording holds the start these would change.
  for (const char* startFlag : {"--autoplay", "--levels", "--level", "--reset", "--memory-mb", "--seed", "--events", "--ads", "--consent", "--remote-config"})
    replay->excludes(app.get_option(startFlag));

  // Drops the program name. With one argument or none, both iterators are the end, and the list is
  // empty.
  std::vector<std::string> rest(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
  std::reverse(rest.begin(), rest.end());  // CLI11 takes the arguments last-first
  try {
    // Help and version requests leave this call as exceptions too, and their types derive from
    // CLI::ParseError. The general handler therefore stays last; placed first, it would turn
    // --help into an error with status 2.
    app.parse(rest);
    // The value of o.at cannot tell a time that was given from an equal default, so its presence
    // is recorded separately.
    o.atGiven = app.count("--at") > 0;
    // Still empty when the option was not given, and o.safeArea then keeps its default.
    if (!safeArea.empty()) {
      std::string unused;
      o.safeArea = ParseSafeArea(safeArea, unused);  // checked above
    }
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    result.exitStatus = 0;
  } catch (const CLI::CallForVersion& e) {
    // The exception carries the text handed to set_version_flag.
    out << e.what() << "\n";
    result.exitStatus = 0;
  } catch (const CLI::ParseError& e) {
    // Goes to the error stream, message first and help after it, so regular output stays free of
    // it.
    err << "outwit: " << e.what() << "\n\n" << app.help();
    result.exitStatus = 2;
  }
  return result;
}

}  // namespace player
