#include "services/EventLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Harness.h"

namespace {

using svc::EventLog;
using svc::ParseEventLog;

TEST(EventLog, LinesSurviveAReopenInOrder) {
  testing_support::TempDir dir;
  auto file = dir.path() / svc::kEventLogFile;
  {
    EventLog log(file);
    log.Append("ad-network", "load", {{"format", "interstitial"}}, 1.25);
    log.Append("mediation", "paid", {{"revenue", 0.012}}, 2);
  }
  EventLog again(file);
  again.Append("ad-network", "show");
  auto read = svc::ReadEventLog(file);
  ASSERT_EQ(read.events.size(), 3u);
  EXPECT_EQ(read.events[0]["event"], "load");
  EXPECT_EQ(read.events[0]["args"]["format"], "interstitial");
  EXPECT_DOUBLE_EQ(read.events[0]["t"].get<double>(), 1.25);
  EXPECT_EQ(read.events[1]["service"], "mediation");
  EXPECT_EQ(read.events[2]["event"], "show");
  EXPECT_FALSE(read.tornLastLine);
  EXPECT_EQ(read.badLines, 0u);
}

TEST(EventLog, ReaderSkipsWhatIsNotAnEvent) {
  struct Case {
    const char* text;
    size_t events;
    size_t bad;
    bool torn;
  };
  const Case cases[] = {
      {"", 0, 0, false},
      {"{\"event\":\"a\"}\n{\"event\":\"b\"}\n", 2, 0, false},
      {"{\"event\":\"a\"}\n{\"event\":\"b\",\"ar", 1, 0, true},  // killed while writing
      {"{\"event\":\"a\"}\n{\"event\":\"b\"}", 2, 0, false},      // complete but unterminated
      {"{\"event\":\"a\"}\nnot json\n{\"event\":\"c\"}\n", 2, 1, false},
      {"[1,2]\n42\n\"text\"\n", 0, 3, false},  // JSON, but not events
      {"\n\n  \r\n{\"event\":\"a\"}\r\n", 1, 0, false},
      {"\xff\xfe\x00garbage", 0, 0, true},
  };
  for (const auto& c : cases) {
    auto r = ParseEventLog(std::string_view(c.text, std::char_traits<char>::length(c.text)));
    EXPECT_EQ(r.events.size(), c.events) << c.text;
    EXPECT_EQ(r.badLines, c.bad) << c.text;
    EXPECT_EQ(r.tornLastLine, c.torn) << c.text;
  }
}

TEST(EventLog, AppendAfterATornLineStartsOnANewLine) {
  testing_support::TempDir dir;
  auto file = dir.path() / svc::kEventLogFile;
  { std::ofstream(file) << "{\"event\":\"a\"}\n{\"event\":\"b\",\"ar"; }
  EventLog log(file);
  log.Append("ad-network", "load");
  auto read = svc::ReadEventLog(file);
  ASSERT_EQ(read.events.size(), 2u);
  EXPECT_EQ(read.events.back()["event"], "load");
  EXPECT_EQ(read.badLines, 1u);  // the torn line, now complete, is skipped
  EXPECT_FALSE(read.tornLastLine);
}

// The log is not synced: after a power loss its end may be lost, or (on a file system that
// grew the file before its data landed) be a run of zero bytes. The reader skips that tail,
// and the next run goes on after it on a line of its own.
TEST(EventLog, AZeroFilledTailLeftByAPowerLossIsSkippedAndTheNextRunGoesOn) {
  testing_support::TempDir dir;
  auto file = dir.path() / svc::kEventLogFile;
  const std::string kept = "{\"event\":\"a\"}\n";
  { std::ofstream(file, std::ios::binary) << kept << std::string(512, '\0'); }
  auto before = svc::ReadEventLog(file);
  EXPECT_EQ(before.events.size(), 1u);
  EXPECT_TRUE(before.tornLastLine);
  {
    EventLog log(file);
    log.Append("ad-network", "load");
  }
  auto after = svc::ReadEventLog(file);
  ASSERT_EQ(after.events.size(), 2u);
  EXPECT_EQ(after.events.back()["event"], "load");
  EXPECT_EQ(after.badLines, 1u);  // the zeros, now a line of their own
  EXPECT_FALSE(after.tornLastLine);
}

TEST(EventLog, AnUnwritableLogIsReportedOnceAndTheRunGoesOn) {
  testing_support::TempDir dir;
  auto file = dir.path() / "missing-folder" / svc::kEventLogFile;
  testing::internal::CaptureStderr();
  EventLog log(file);
  log.Append("ad-network", "load");
  log.Append("ad-network", "show");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(log.writeFailed());
  EXPECT_NE(err.find("cannot be written"), std::string::npos);
  EXPECT_EQ(err.find("cannot be written"), err.rfind("cannot be written"));  // once
  EXPECT_EQ(log.Count("ad-network"), 2u);  // still kept for this run
}

}  // namespace
