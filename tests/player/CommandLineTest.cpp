/*
 * Runs argument lists through player::ParseCommandLine and checks what the user would get back: an
 * exit status with a message, or filled options. An exitStatus that holds a value means the
 * program stops there, with 2 for refused arguments and 0 for help or version; an empty one means
 * the options are ready for a run. Most tests go through Parse, which adds the program name and
 * catches the error text. The messages are compared word for word, so rewording one in the parser
 * means changing it here too.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "player/CommandLine.h"
#include "player/Version.h"

namespace {

// The list is taken by value so that the program name can go in front, where the parser expects
// it. Standard output is caught but dropped, so tests that look at it call ParseCommandLine
// themselves.
player::ParseResult Parse(std::vector<std::string> args, std::string* err = nullptr) {
  args.insert(args.begin(), "outwit");
  std::ostringstream out, e;
  auto r = player::ParseCommandLine(args, out, e);
  if (err) *err = e.str();
  return r;
}

TEST(CommandLine, BadArgumentsExitWithStatus2AndAPointerToTheHelp) {
  // An unknown flag, a missing value, values that are no number or out of range, and a stray word:
  // all of them have to end in the same two-line form.
  const std::vector<std::vector<std::string>> bad = {
      {"--no-such-flag"}, {"--level"}, {"--level", "zero"}, {"--level", "0"}, {"--levels", "-3"},
      {"--at", "-1"},     {"--memory-mb", "x"}, {"--seed", "abc"}, {"stray"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args.front());
    std::string err;
    auto r = Parse(args, &err);
    // This has to be an ASSERT: reading an empty optional on the next line would be undefined.
    ASSERT_TRUE(r.exitStatus.has_value());
    EXPECT_EQ(*r.exitStatus, 2);
    EXPECT_NE(err.find("outwit:"), std::string::npos);
    // The name of an unrelated flag stands for the full help text, which lists it.
    EXPECT_EQ(err.find("--screenshot"), std::string::npos) << "no help that pushes the message off screen";
    // Everything after the first line break must equal the hint, so the message itself takes
    // exactly one line. Without any line break, npos + 1 wraps to 0 and the whole text is
    // compared, which fails as well.
    EXPECT_EQ(err.substr(err.find('\n') + 1), "see outwit --help\n") << "the message, then one line";
  }
}

// A bad value is named with what it must be, in words.
TEST(CommandLine, BadValuesSayWhatTheyMustBe) {
  // Some flags come without the partner they need, such as --at without --screenshot, and still
  // expect the complaint about the value: a bad value has to be reported even when the partner is
  // missing too. The last case is the reverse, a good value in a forbidden combination.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--level", "abc"}, "--level: must be a whole number from 1 to 2147483647, not 'abc'"},
      {{"--level", "2.5"}, "--level: must be a whole number from 1 to 2147483647, not '2.5'"},
      {{"--levels", "0", "--autoplay"}, "--levels: must be a whole number from 1 to 2147483647, not '0'"},
      {{"--memory-mb", "99999999999"}, "--memory-mb: must be a whole number from 1 to 2147483647"},
      {{"--at", "soon"}, "--at: must be a number of seconds from 0 up to 86400, not 'soon'"},
      {{"--run-for", "0"}, "--run-for: must be a number of seconds above 0 up to 86400, not '0'"},
      {{"--run-for", "inf"}, "--run-for: must be a number of seconds above 0 up to 86400, not 'inf'"},
      // Accepted once, and wrong: infinity (a run without end), a wrapped or clamped seed, the
      // real user folder, a screenshot silently skipped.
      {{"--at", "1e300"}, "--at: must be a number of seconds from 0 up to 86400, not '1e300'"},
      {{"--run-for", "1e300"}, "--run-for: must be a number of seconds above 0 up to 86400, not '1e300'"},
      {{"--seed", "-1"}, "--seed: must be a whole number from 0 to 18446744073709551615, not '-1'"},
      {{"--seed", "18446744073709551616"}, "--seed: must be a whole number from 0 to 18446744073709551615"},
      {{"--seed", "+5"}, "--seed: must be a whole number"},
      {{"--data-dir", ""}, "--data-dir: must name a folder, not be empty"},
      {{"--screenshot", ""}, "--screenshot: must name a file, not be empty"},
      {{"--ads", "sometimes"}, "--ads: must be one of fill, nofill, flaky, slow, off, not 'sometimes'"},
      {{"--consent", "maybe"}, "--consent: must be one of required, not-required, error, not 'maybe'"},
      {{"--safe-area", "120"}, "--safe-area: must be TOP,BOTTOM: two whole numbers of pixels from 0 to 600, like 120,60, not '120'"},
      {{"--safe-area", "601,0"}, "--safe-area: must be TOP,BOTTOM"},
      {{"--safe-area", "-1,0"}, "--safe-area: must be TOP,BOTTOM"},
      {{"--safe-area", "120,60,5"}, "--safe-area: must be TOP,BOTTOM"},
      {{"--safe-area", " 120,60"}, "--safe-area: must be TOP,BOTTOM"},
      {{"--safe-area", "120;60"}, "--safe-area: must be TOP,BOTTOM"},
      {{"--safe-area", "120,60", "--record", "r.jsonl"}, "--safe-area excludes --record"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    std::string err;
    auto r = Parse(c.args, &err);
    ASSERT_TRUE(r.exitStatus.has_value());
    EXPECT_EQ(*r.exitStatus, 2);
    // A substring search, so a case may leave off the end of the message, as the shorter --seed
    // and --safe-area entries do.
    EXPECT_NE(err.find(c.says), std::string::npos) << err.substr(0, err.find('\n'));
  }
}

TEST(CommandLine, SafeAreaReadsTopAndBottom) {
  auto r = Parse({"--safe-area", "120,60"});
  ASSERT_FALSE(r.exitStatus.has_value());
  ASSERT_TRUE(r.options.safeArea.has_value());
  EXPECT_EQ(r.options.safeArea->top, 120);
  EXPECT_EQ(r.options.safeArea->bottom, 60);
  // Without the flag the option stays empty, which is distinct from a given 0,0.
  EXPECT_FALSE(Parse({}).options.safeArea.has_value());
  // Both limits are allowed values: 0 and 600 pass here, while -1 and 601 are refused in the table
  // above.
  auto edges = Parse({"--safe-area", "0,600"});
  ASSERT_TRUE(edges.options.safeArea.has_value());
  EXPECT_EQ(edges.options.safeArea->bottom, 600);
}

TEST(CommandLine, HelpExitsWithZero) {
  auto r = Parse({"--help"});
  // The optional is tested for holding a value, not for being nonzero, so a status of 0 passes
  // here and its value is checked next.
  ASSERT_TRUE(r.exitStatus);
  EXPECT_EQ(*r.exitStatus, 0);
}

TEST(CommandLine, VersionPrintsTheBuiltVersionAndExitsWithZero) {
  std::ostringstream out, err;
  auto r = player::ParseCommandLine({"outwit", "--version"}, out, err);
  ASSERT_TRUE(r.exitStatus);
  EXPECT_EQ(*r.exitStatus, 0);
  // The version is the only thing on standard output and nothing goes to the error stream, so a
  // script can read the line as it is.
  EXPECT_EQ(out.str(), std::string("outwit ") + player::kVersion + "\n");
  EXPECT_EQ(err.str(), "");
}

TEST(CommandLine, ReadsEveryFlag) {
  // Flags that need a partner have it in the same list: --at with --screenshot, --levels with
  // --autoplay. Dropping one of the partners would turn the parse into a refusal.
  auto r = Parse({"--headless", "--autoplay", "--screenshot", "a.png", "--at", "3.5", "--level", "7", "--levels", "2",
                  "--data-dir", "d", "--reset", "--memory-mb", "512", "--seed", "42", "--events", "--ads", "flaky", "--consent", "error"});
  ASSERT_FALSE(r.exitStatus);
  const auto& o = r.options;
  EXPECT_TRUE(o.headless && o.autoplay && o.reset && o.events);
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_FLOAT_EQ(o.at, 3.5f);
  EXPECT_EQ(o.level, 7);
  EXPECT_EQ(o.levels, 2);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.memoryMB, 512);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.ads, "flaky");
  EXPECT_EQ(o.consent, "error");
}

TEST(CommandLine, TheWholeSeedRangeIsAccepted) {
  for (const char* seed : {"0", "18446744073709551615"}) {
    auto r = Parse({"--seed", seed});
    ASSERT_FALSE(r.exitStatus) << seed;
    // Comparing as text shows wrapping, clamping or lost digits: 18446744073709551615 is the
    // largest 64-bit unsigned value, and a detour through a signed or floating type would change
    // it.
    EXPECT_EQ(std::to_string(r.options.seed), seed);
  }
}

TEST(CommandLine, DefaultsWithoutArguments) {
  auto r = Parse({});
  ASSERT_FALSE(r.exitStatus);
  EXPECT_FALSE(r.options.headless);
  // No level given is an empty option rather than a level 0, which the parser refuses as a value.
  EXPECT_FALSE(r.options.level);
  EXPECT_FLOAT_EQ(r.options.at, 2);
}

// One strict reader for every number flag: decimal digits only, each flag's range named.
TEST(CommandLine, EveryNumberFlagTakesDecimalDigitsOnly) {
  const struct {
    const char* flag;
    const char* range;
  } flags[] = {
      {"--level", "from 1 to 2147483647"},   {"--levels", "from 1 to 2147483647"},
      {"--memory-mb", "from 1 to 2147483647"}, {"--seed", "from 0 to 18446744073709551615"},
      {"--monkey", "from 1 to 100000000"},
  };
  // Each entry is wrong for each flag whatever its range: 18446744073709551616 is one above even
  // the seed's limit. Signs, leading spaces, hexadecimal and exponents are forms that standard
  // library readers can accept, and the last entry is a digit outside ASCII.
  for (const auto& f : flags)
    for (const char* bad : {"-1", "+5", " 5", "5 ", "0x10", "1e3", "5.0", "", "18446744073709551616", "٣"}) {
      SCOPED_TRACE(std::string(f.flag) + " '" + bad + "'");
      std::vector<std::string> args = {f.flag, bad};
      // --levels is refused without --autoplay, so the partner is added to leave the value as the
      // only thing wrong.
      if (std::string(f.flag) == "--levels") args.push_back("--autoplay");
      std::string err;
      auto r = Parse(args, &err);
      ASSERT_TRUE(r.exitStatus.has_value());
      EXPECT_EQ(*r.exitStatus, 2);
      // The whole message is built from the flag, its range and the value exactly as typed, spaces
      // and the empty value included.
      EXPECT_NE(err.find(std::string(f.flag) + ": must be a whole number " + f.range + ", not '" + bad + "'"),
                std::string::npos)
          << err;
    }
  // Seconds may have a fraction, but with digits on both sides of the point: .5 and 5. are
  // refused, while 0.25 is read in the next test. The two flags word their lower limit
  // differently, so only the shared beginning of the message is compared.
  for (const char* flag : {"--at", "--run-for"})
    for (const char* bad : {"-1", "+5", " 5", "0x10", "1e3", ".5", "5.", "1.2.3", "nan", "inf", "86400.5"}) {
      SCOPED_TRACE(std::string(flag) + " '" + bad + "'");
      std::vector<std::string> args = {flag, bad};
      if (std::string(flag) == "--at") args = {"--screenshot", "x.png", flag, bad};
      std::string err;
      auto r = Parse(args, &err);
      ASSERT_TRUE(r.exitStatus.has_value());
      EXPECT_NE(err.find(std::string(flag) + ": must be a number of seconds "), std::string::npos) << err;
    }
}

TEST(CommandLine, NumbersAreReadInDecimal) {
  // Leading zeros are dropped, not taken as a base: 010 read as octal would give 8. The monkey
  // value is the top of its range, which is still allowed.
  auto r = Parse({"--seed", "010", "--monkey", "100000000", "--level", "0007"});
  ASSERT_FALSE(r.exitStatus);
  EXPECT_EQ(r.options.seed, 10u) << "not octal";
  EXPECT_EQ(r.options.monkey, 100000000u);
  EXPECT_EQ(r.options.level, 7);
  auto s = Parse({"--screenshot", "x.png", "--at", "0.25", "--run-for", "86400"});
  ASSERT_FALSE(s.exitStatus);
  EXPECT_FLOAT_EQ(s.options.at, 0.25f);
  EXPECT_FLOAT_EQ(s.options.runFor, 86400);
}

// Paths: none may be empty; a folder where a file belongs is said as such; the fonts are
// checked before any run, headless ones too.
TEST(CommandLine, PathsAreRefusedWhenEmptyOrAFolder) {
  // An existing folder, used where a file belongs. Its path may end in a slash, so joining a name
  // to it can double the slash; the expected messages repeat the path just as it was passed.
  const std::string folder = testing::TempDir();
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--replay", ""}, "--replay: must name a file, not be empty"},
      {{"--record", ""}, "--record: must name a file, not be empty"},
      {{"--remote-config", ""}, "--remote-config: must name a file, not be empty"},
      {{"--remote-config", folder}, "--remote-config: must name a file, not the folder '" + folder + "'"},
      {{"--font", ""}, "--font: must name a font file, not be empty"},
      {{"--emoji-font", folder}, "--emoji-font: must name a font file, not the folder '" + folder + "'"},
      {{"--headless", "--font", folder + "/no-such.ttf"},
       "--font: must name a font file that exists, not '" + folder + "/no-such.ttf'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    std::string err;
    auto r = Parse(c.args, &err);
    ASSERT_TRUE(r.exitStatus.has_value());
    EXPECT_EQ(*r.exitStatus, 2);
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

// A flag that does nothing without its partner is refused, as --json without --events is.
TEST(CommandLine, FlagsWithoutTheirPartnerAreRefused) {
  // The values themselves are valid, so the refusal can only come from the missing partner.
  for (const auto& [args, says] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--levels", "3"}, "--levels requires --autoplay"},
           {{"--at", "3"}, "--at requires --screenshot"},
           {{"--json"}, "--json requires --events"}}) {
    std::string err;
    auto r = Parse(args, &err);
    ASSERT_TRUE(r.exitStatus.has_value()) << says;
    EXPECT_EQ(*r.exitStatus, 2);
    EXPECT_NE(err.find(says), std::string::npos) << err;
  }
}

TEST(CommandLine, HelpNamesTheProgramThePlaceholdersDefaultsAndSaves) {
  std::ostringstream out, err;
  // Called directly to pass a program name with folders in front; the help must show only the last
  // part of it.
  player::ParseCommandLine({"/some/build/folder/outwit", "--help"}, out, err);
  const std::string help = out.str();
  EXPECT_EQ(help.find("/some/build"), std::string::npos);
  // With a start position of 0, rfind can match only at the very beginning, so this checks what
  // the help starts with.
  EXPECT_EQ(help.rfind("Usage: outwit", 0), 0u) << help;
  for (const char* shown : {"--data-dir DIR", "--screenshot FILE", "--level N", "--at SECONDS", "--run-for SECONDS",
                            "default 2", "default 10", ".local/share/Outwit/outwit"})
    EXPECT_NE(help.find(shown), std::string::npos) << shown;
  // The search respects case and also matches inside longer words: INT already covers UINT, and a
  // new placeholder such as POINT would fail here.
  for (const char* hidden : {"Excludes", "Needs", "TEXT", "UINT", "FLOAT", "INT"})
    EXPECT_EQ(help.find(hidden), std::string::npos) << hidden;
}

}  // namespace
