/*
 * Feeds argument lists to player::ParseCommandLine and checks the three ways it can end: an error
 * with exit status 2 and a message, a request such as help that exits with 0, or no exit status
 * and a filled set of options. Most tests go through a helper that supplies the program name and
 * catches the error text. No player is started, so a case costs little and new flags can be
 * covered by adding rows to the tables.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "player/CommandLine.h"
#include "player/Version.h"

namespace {

// The parser expects the program name as the first argument, so it is put in front here and
// callers pass only flags. Normal output is dropped; a test that needs it must call the parser
// itself.
player::ParseResult Parse(std::vector<std::string> args, std::string* err = nullptr) {
  args.insert(args.begin(), "outwit");
  std::ostringstream out, e;
  auto r = player::ParseCommandLine(args, out, e);
  if (err) *err = e.str();
  return r;
}

TEST(CommandLine, BadArgumentsExitWithStatus2AndTheUsage) {
  // The rows cover an unknown flag, a flag with its value missing, words where numbers belong,
  // zero and negative numbers, and an argument that belongs to no flag.
  const std::vector<std::vector<std::string>> bad = {
      {"--no-such-flag"}, {"--level"}, {"--level", "zero"}, {"--level", "0"}, {"--levels", "-3"},
      {"--at", "-1"},     {"--memory-mb", "x"}, {"--seed", "abc"}, {"stray"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args.front());
    std::string err;
    auto r = Parse(args, &err);
    // Stops the test here when there is no status, since reading an empty optional on the next
    // line would be undefined.
    ASSERT_TRUE(r.exitStatus.has_value());
    EXPECT_EQ(*r.exitStatus, 2);
    EXPECT_NE(err.find("outwit:"), std::string::npos);
    // None of the rows above mentions --screenshot, so finding it in the text means the usage was
    // printed.
    EXPECT_NE(err.find("--screenshot"), std::string::npos) << "the usage follows the error";
  }
}

// A bad value is named with what it must be, in words.
TEST(CommandLine, BadValuesSayWhatTheyMustBe) {
  // Each text is searched for anywhere in the error output, so a row may give just the start of a
  // message. The rows that stop before "not '...'" leave the echoed value unchecked.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--level", "abc"}, "--level: must be a whole number above 0, not 'abc'"},
      {{"--level", "2.5"}, "--level: must be a whole number above 0, not '2.5'"},
      {{"--levels", "0"}, "--levels: must be a whole number above 0, not '0'"},
      {{"--memory-mb", "99999999999"}, "--memory-mb: must be a whole number above 0"},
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
    // On a mismatch only the first line of the error is shown, which leaves the long usage out of
    // the test log.
    EXPECT_NE(err.find(c.says), std::string::npos) << err.substr(0, err.find('\n'));
  }
}

TEST(CommandLine, SafeAreaReadsTopAndBottom) {
  auto r = Parse({"--safe-area", "120,60"});
  ASSERT_FALSE(r.exitStatus.has_value());
  ASSERT_TRUE(r.options.safeArea.has_value());
  EXPECT_EQ(r.options.safeArea->top, 120);
  EXPECT_EQ(r.options.safeArea->bottom, 60);
  // Without the flag the option stays empty, which keeps "not given" apart from a given area of
  // 0,0.
  EXPECT_FALSE(Parse({}).options.safeArea.has_value());
  // Both ends of the range are allowed: 0 and 600 pass here, while -1 and 601 are refused in the
  // table above.
  auto edges = Parse({"--safe-area", "0,600"});
  ASSERT_TRUE(edges.options.safeArea.has_value());
  EXPECT_EQ(edges.options.safeArea->bottom, 600);
}

TEST(CommandLine, HelpExitsWithZero) {
  auto r = Parse({"--help"});
  ASSERT_TRUE(r.exitStatus);
  EXPECT_EQ(*r.exitStatus, 0);
}

TEST(CommandLine, VersionPrintsTheBuiltVersionAndExitsWithZero) {
  std::ostringstream out, err;
  // Called directly because the version goes to the normal output, which the helper throws away.
  auto r = player::ParseCommandLine({"outwit", "--version"}, out, err);
  ASSERT_TRUE(r.exitStatus);
  EXPECT_EQ(*r.exitStatus, 0);
  EXPECT_EQ(out.str(), std::string("outwit ") + player::kVersion + "\n");
  EXPECT_EQ(err.str(), "");
}

TEST(CommandLine, ReadsEveryFlag) {
  // The values all differ from one another, so one that lands in the wrong option is noticed.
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
    // Compared as text, so a seed that was clamped or wrapped on the way shows up. The upper value
    // is the largest 64-bit unsigned number; one more is refused in the table above.
    EXPECT_EQ(std::to_string(r.options.seed), seed);
  }
}

TEST(CommandLine, DefaultsWithoutArguments) {
  auto r = Parse({});
  ASSERT_FALSE(r.exitStatus);
  EXPECT_FALSE(r.options.headless);
  // Asks whether a level was given at all, not whether its number is zero.
  EXPECT_FALSE(r.options.level);
  EXPECT_FLOAT_EQ(r.options.at, 2);
}

}  // namespace
