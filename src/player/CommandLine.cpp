/*
 * Turns the program's arguments into a PlayerOptions, or into an exit status with a message. The
 * small factories at the top build CLI11 validators that word their own refusals; DefineFlags
 * attaches them and binds flags to the fields they fill. ParseCommandLine runs that parser and
 * maps CLI11's exceptions to output and status, while CommandLineFlags builds the same parser only
 * to list its names. Both must keep the options and the safe-area text alive as long as the
 * parser, which holds references to them.
 */
#include "player/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <string_view>

#include "player/NumberText.h"
#include "player/Version.h"
#include "services/ServiceProfile.h"
#include "services/consent/ConsentProfile.h"

namespace player {

namespace {

constexpr uint64_t kMostInt = static_cast<uint64_t>(std::numeric_limits<int>::max());
// Game time is a float: past a day of it a run is a mistake (1e300 became infinity and the
// run never ended).
constexpr double kMostSeconds = 86400;
// A monkey of this many events already runs for hours; more is a typo, not a plan.
constexpr uint64_t kMostMonkeyEvents = 100'000'000;

// Every number flag goes through ReadWholeNumber or ReadDecimalNumber, and its message
// names the range.
CLI::Validator Whole(uint64_t least, uint64_t most) {
  // Attach this with transform, not check: check hands a validator a copy of the text, and the
  // rewritten number would be lost. An empty return string accepts the value; any other text is
  // the refusal that CLI11 reports.
  return CLI::Validator(
      [least, most](std::string& v) -> std::string {
        auto n = ReadWholeNumber(v);
        // The failed read is tested first, so *n is only read when there is a number. Both ends
        // are allowed: Whole(1, 100000000) takes 1 and 100000000 and refuses 0.
        if (!n || *n < least || *n > most)
          return "must be a whole number from " + std::to_string(least) + " to " + std::to_string(most) + ", not '" +
                 v + "'";
        v = std::to_string(*n);  // CLI11 converts with base 0, which would read "010" as octal
        return {};
      },
      "", "whole number");
}

CLI::Validator Seconds(bool zeroAllowed) {
  return CLI::Validator(
      [zeroAllowed](std::string& v) -> std::string {
        auto x = ReadDecimalNumber(v);
        // Zero is a case of its own: --at 0 is a valid moment for a screenshot, but --run-for 0 is
        // refused. The upper bound is included, so 86400 passes and 86401 does not.
        if (!x || (*x == 0 && !zeroAllowed) || *x > kMostSeconds)
          return std::string("must be a number of seconds ") + (zeroAllowed ? "from 0" : "above 0") + " up to " +
                 std::to_string(static_cast<int>(kMostSeconds)) + ", not '" + v + "'";
        return {};
      },
      "", "seconds");
}

CLI::Validator NotEmpty(const char* what) {
  // The lambda keeps `what` as a bare pointer, so callers must pass text that lives as long as the
  // parser, as string literals do.
  return CLI::Validator(
      [what](std::string& v) -> std::string { return v.empty() ? std::string("must name ") + what + ", not be empty" : ""; },
      "", what);
}

// A file read at once: it must be there and be a file. Checked here so that a run that never
// draws (headless) refuses a wrong font as a window would.
CLI::Validator ReadableFile(const char* what) {
  return CLI::Validator(
      [what](std::string& v) -> std::string {
        if (v.empty()) return std::string("must name ") + what + ", not be empty";
        // The error_code overloads report a failed lookup as false instead of throwing, so an
        // unreachable path falls through to the regular-file test and is refused there with a
        // message.
        std::error_code ec;
        // A folder would also fail the regular-file test below; asking first gives it the more
        // exact message.
        if (std::filesystem::is_directory(v, ec)) return std::string("must name ") + what + ", not the folder '" + v + "'";
        if (!std::filesystem::is_regular_file(v, ec)) return std::string("must name ") + what + " that exists, not '" + v + "'";
        // Being a regular file does not mean this user may read it, so it is opened once; the
        // temporary stream closes at the end of the condition.
        if (!std::ifstream(v, std::ios::binary)) return std::string("must name ") + what + " that can be read: '" + v + "' cannot";
        return {};
      },
      "", what);
}

// A file the game reads later and complains about on stderr if it cannot use it; a folder
// is refused at once, as it can never be one.
CLI::Validator FileNotFolder(const char* what) {
  return CLI::Validator(
      [what](std::string& v) -> std::string {
        if (v.empty()) return std::string("must name ") + what + ", not be empty";
        std::error_code ec;
        // A path that does not exist, or cannot be looked up, gives false here and is accepted.
        if (std::filesystem::is_directory(v, ec)) return std::string("must name ") + what + ", not the folder '" + v + "'";
        return {};
      },
      "", what);
}

CLI::Validator SafeAreaValue() {
  return CLI::Validator(
      [](std::string& v) -> std::string {
        std::string error;
        if (ParseSafeArea(v, error)) return {};
        return error + ", not '" + v + "'";
      },
      "", "safe area");
}

template <class Profiles>
CLI::Validator ProfileName(const char* what) {
  // Profiles is a type with static Named and Names, so one template serves the ads, consent and
  // network flags, and each refusal lists the names its own type reports.
  return CLI::Validator(
      [](std::string& v) -> std::string {
        if (Profiles::Named(v)) return {};
        std::string names;
        for (auto& n : Profiles::Names()) names += (names.empty() ? "" : ", ") + n;
        return "must be one of " + names + ", not '" + v + "'";
      },
      "", what);
}

// The help lists each flag with its placeholder only; what a flag needs or excludes is said
// in its words (CLI11 would add an "Excludes:" line per flag).
class HelpLayout : public CLI::Formatter {
 public:
  HelpLayout() { column_width(34); }
  std::string make_option_opts(const CLI::Option* opt) const override {
    // A type size of 0 marks a flag without a value, which gets no placeholder; --level gets " N"
    // from its type_name.
    return opt->get_type_size() == 0 ? std::string() : " " + opt->get_type_name();
  }
  std::string make_usage(const CLI::App*, std::string) const override {
    return "Usage: outwit [OPTIONS]\nOutwit, a trick-puzzle game of one-screen levels.\n";
  }
  std::string make_description(const CLI::App*) const override { return {}; }
};

constexpr const char* kFooter =
    "Saves and the event log live in $XDG_DATA_HOME/Outwit/outwit/ (or ~/.local/share/Outwit/outwit/),\n"
    "or in --data-dir DIR.\n"
    "In the window: Escape closes what is open (or opens the settings), Ctrl+Q quits, F11 or\n"
    "Alt+Enter switches fullscreen.\n"
    "A bad value exits with status 2.";

// Every flag, on `app`, writing into `o` (and `safeArea`, read after the parse).
void DefineFlags(CLI::App& app, PlayerOptions& o, std::string& safeArea) {
  app.formatter(std::make_shared<HelpLayout>());
  app.footer(kFooter);
  app.add_flag("--headless", o.headless, "no window; fixed 1/60 s frames, deterministic for a seed");
  // The returned option is kept because --levels names it in needs(): giving --levels without
  // --autoplay is a parse error, hence status 2.
  auto* autoplay =
      app.add_flag("--autoplay", o.autoplay, "play through the level list with each level's solve script and report");
  app.add_option("--levels", o.levels, "with --autoplay: play only N levels")
      ->type_name("N")
      ->transform(Whole(1, kMostInt))
      ->needs(autoplay);
  auto* screenshot = app.add_option("--screenshot", o.screenshot, "write a PNG of the game (at --at) and exit")
                         ->type_name("FILE")
                         ->check(NotEmpty("a file"));
  app.add_option("--at", o.at, "with --screenshot: its game time (default 2, up to 86400)")
      ->type_name("SECONDS")
      ->check(Seconds(true))
      ->needs(screenshot);
  app.add_option("--level", o.level, "start at level N of the list (1 to the list's length)")
      ->type_name("N")
      ->transform(Whole(1, kMostInt));
  app.add_option("--data-dir", o.dataDir, "keep saves and the event log in DIR")
      ->type_name("DIR")
      ->check(NotEmpty("a folder"));
  app.add_flag("--reset", o.reset, "delete the stored settings first");
  app.add_option("--memory-mb", o.memoryMB, "pretend the device has N MB of memory")
      ->type_name("N")
      ->transform(Whole(1, kMostInt));
  app.add_option("--seed", o.seed, "seed of the game's random generator (0 to 2^64-1, default 1)")
      ->type_name("N")
      ->transform(Whole(0, std::numeric_limits<uint64_t>::max()));
  auto* events =
      app.add_flag("--events", o.events, "print the event log readably (time, channel, event, parameters) and exit");
  app.add_flag("--json", o.json, "with --events: print the log as stored, one JSON object a line")->needs(events);
  app.add_option("--remote-config", o.remoteConfig,
                 "serve the remote values of FILE (JSON, see README); one that cannot be used is said on stderr and "
                 "the defaults stay")
      ->type_name("FILE")
      ->check(FileNotFolder("a file"));
  app.add_option("--monkey", o.monkey,
                 "headless: play N seeded random inputs (1 to " + std::to_string(kMostMonkeyEvents) +
                     ") over every level, checking the game's invariants after every frame; status 1 on a finding")
      ->type_name("N")
      ->transform(Whole(1, kMostMonkeyEvents));
  app.add_option("--ads", o.ads, "how the simulated ad services behave: " + svc::ServiceProfile::Describe())
      ->type_name("PROFILE")
      ->check(ProfileName<svc::ServiceProfile>("ads profile"));
  app.add_option("--consent", o.consent,
                 "how the simulated consent client behaves: required (default: the form shows until answered), "
                 "not-required (no form), error (the consent update fails)")
      ->type_name("PROFILE")
      ->check(ProfileName<svc::ConsentProfile>("consent profile"));
  app.add_option("--network", o.network,
                 "the device's network: on (default) or off (no network: no interstitial is asked for, the ad "
                 "services and the remote-config fetch cannot be reached)")
      ->type_name("PROFILE")
      ->check(ProfileName<svc::NetworkProfile>("network profile"));
  auto* safeAreaOption = app.add_option("--safe-area", safeArea,
                                        "pretend the screen has a notch: TOP and BOTTOM pixels (0 to " +
                                            std::to_string(kMaxSafeAreaInset) +
                                            ") outside the safe area, e.g. 120,60; not with --record or --replay")
                             ->type_name("TOP,BOTTOM")
                             ->check(SafeAreaValue());
  app.add_option("--font", o.fontPath, "text font file (TrueType) in place of the Debian one")
      ->type_name("FILE")
      ->check(ReadableFile("a font file"));
  app.add_option("--emoji-font", o.emojiFontPath, "colour emoji font file in place of the Debian one")
      ->type_name("FILE")
      ->check(ReadableFile("a font file"));
  app.add_option("--run-for", o.runFor, "a plain --headless run stops after SECONDS of game time (default 10, up to 86400)")
      ->type_name("SECONDS")
      ->check(Seconds(false));
  app.set_version_flag("--version", std::string("outwit ") + kVersion, "print the version and exit");
  auto* record = app.add_option("--record", o.record, "write a recording of the run (every input, by frame) to FILE")
                     ->type_name("FILE")
                     ->check(NotEmpty("a file"));
  auto* replay = app.add_option("--replay", o.replay,
                                "play the recording FILE back headless and print the level, coins and stored-state "
                                "checksum; the start flags come from the recording")
                     ->type_name("FILE")
                     ->check(NotEmpty("a file"));
  // CLI11 records an exclusion on both options, so their order on the command line does not
  // matter. The flags in the loop below are looked up by name, and get_option throws for a name
  // not yet defined, so this block has to stay after all of them.
  record->excludes(replay);
  // A recording does not hold the safe area, so its replay would not place the HUD the same.
  safeAreaOption->excludes(record)->excludes(replay);
  // The recording holds the start these would change.
  for (const char* startFlag : {"--autoplay", "--levels", "--level", "--reset", "--memory-mb", "--seed", "--events",
                                "--ads", "--consent", "--remote-config", "--network"})
    replay->excludes(app.get_option(startFlag));
  // Replaces CLI11's default help flag, which also answers to -h; here only --help does.
  app.set_help_flag("--help", "print this help and exit");
}

}  // namespace

// An empty exitStatus in the result means the run goes on with the options; when it is set, the
// text for the user has already been written.
ParseResult ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ParseResult result;
  PlayerOptions& o = result.options;
  CLI::App app{"Outwit, a trick-puzzle game.", "outwit"};
  std::string safeArea;
  DefineFlags(app, o, safeArea);

  // Drops the program name; the size test covers an empty list, where begin() + 1 would be past
  // the end. {outwit, --level, 3} leaves {--level, 3}, reversed below to {3, --level}.
  std::vector<std::string> rest(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
  std::reverse(rest.begin(), rest.end());  // CLI11 takes the arguments last-first
  try {
    app.parse(rest);
    // --at 2 and no --at leave the same value in o.at, so the count is what tells them apart.
    o.atGiven = app.count("--at") > 0;
    if (!safeArea.empty()) {
      std::string unused;
      o.safeArea = ParseSafeArea(safeArea, unused);  // checked above
    }
  } catch (const CLI::CallForHelp&) {
    // Help and version requests are exceptions derived from ParseError too, so their handlers must
    // come before the ParseError one; otherwise --help would be reported as an error with status
    // 2.
    out << app.help();
    result.exitStatus = 0;
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << "\n";
    result.exitStatus = 0;
  } catch (const CLI::ParseError& e) {
    // The message alone: the whole help would push it off the screen.
    err << "outwit: " << e.what() << "\nsee outwit --help\n";
    // The options may be partly filled at this point, since CLI11 writes values before it checks
    // needs and excludes; callers should look at exitStatus first.
    result.exitStatus = 2;
  }
  return result;
}

std::vector<std::string> CommandLineFlags() {
  CLI::App app{"", "outwit"};
  PlayerOptions unused;
  std::string safeArea;
  DefineFlags(app, unused, safeArea);
  std::vector<std::string> flags;
  // get_options() includes the help and version flags, and get_lnames() gives long names without
  // their dashes, so "headless" becomes "--headless".
  for (const CLI::Option* opt : app.get_options())
    for (const auto& name : opt->get_lnames()) flags.push_back("--" + name);
  return flags;
}

}  // namespace player
