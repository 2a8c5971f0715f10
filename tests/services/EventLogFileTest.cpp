// The event log's file in a folder that holds surprises (a pipe, a link, a folder in its
// place), its rotation at a size, and what a long run keeps of it in memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "services/EventLog.h"
#include "services/ServiceHub.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using svc::EventLog;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct OddEntry {
  const char* name;
  void (*make)(const fs::path& log, const fs::path& victim);
  const char* said;
};

class EventLogRefuses : public ::testing::TestWithParam<OddEntry> {};

// Never blocks, never writes through, and says so once; the run keeps its lines in memory.
TEST_P(EventLogRefuses, WhatIsNotARegularFile) {
  testing_support::TempDir dir;
  const fs::path log = dir.path() / svc::kEventLogFile, victim = dir.path() / "victim.txt";
  std::ofstream(victim) << "precious\n";
  GetParam().make(log, victim);
  testing::internal::CaptureStderr();
  {
    EventLog events(log);
    events.Append("ad-network", "load");
    events.Append("ad-network", "show");
    EXPECT_TRUE(events.writeFailed());
    EXPECT_EQ(events.Count("ad-network"), 2u);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
  EXPECT_EQ(ReadFile(victim), "precious\n");
  std::string error;
  svc::ReadEventLog(log, &error);  // --events does not block or follow either
  EXPECT_NE(error.find(GetParam().said), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EventLogRefuses,
    ::testing::Values(
        OddEntry{"Pipe", [](const fs::path& log, const fs::path&) { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); },
                 "not a regular file"},
        OddEntry{"LinkToAFile", [](const fs::path& log, const fs::path& victim) { fs::create_symlink(victim, log); },
                 "is a link"},
        OddEntry{"LinkToNothing",
                 [](const fs::path& log, const fs::path& victim) { fs::create_symlink(victim.string() + ".gone", log); },
                 "is a link"},
        OddEntry{"Folder", [](const fs::path& log, const fs::path&) { fs::create_directory(log); }, "folder"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EventLogFile, AFullFileBecomesTheOlderOneAndBothAreReadBack) {
  testing_support::TempDir dir;
  const fs::path log = dir.path() / svc::kEventLogFile;
  const std::string line = R"({"seq":1,"t":0,"service":"old","event":"line","args":{}})" "\n";
  {
    std::ofstream out(log, std::ios::binary);
    for (uint64_t n = 0; n * line.size() < EventLog::kRotateBytes; ++n) out << line;
  }
  const auto fullSize = fs::file_size(log);
  {
    EventLog events(log);
    events.Append("ad-network", "load");
  }
  ASSERT_TRUE(fs::exists(dir.path() / (std::string(svc::kEventLogFile) + ".1")));
  EXPECT_EQ(fs::file_size(dir.path() / (std::string(svc::kEventLogFile) + ".1")), fullSize);
  EXPECT_LT(fs::file_size(log), 200u) << "a new file holds the new line";
  auto read = svc::ReadEventLog(log);
  ASSERT_EQ(read.events.size(), fullSize / line.size() + 1);
  EXPECT_EQ(read.events.front()["service"], "old");
  EXPECT_EQ(read.events.back()["event"], "load");
  // A second rotation replaces the older file: at most two files, bounded on disk.
  {
    std::ofstream out(log, std::ios::binary | std::ios::app);
    for (uint64_t n = 0; n * line.size() < EventLog::kRotateBytes; ++n) out << line;
  }
  { EventLog(log).Append("ad-network", "show"); }
  EXPECT_LE(fs::file_size(dir.path() / (std::string(svc::kEventLogFile) + ".1")), EventLog::kRotateBytes + 200);
  EXPECT_EQ(svc::ReadEventLog(log).events.back()["event"], "show");
}

TEST(EventLogFile, ALongRunKeepsTheNewestLinesAndCountsThemAll) {
  EventLog events;  // in memory
  const size_t total = EventLog::kKeptLines + 5;
  for (size_t i = 0; i < total; ++i) events.Append(i % 2 ? "mediation" : "ad-network", "paid");
  auto kept = events.recorded();
  ASSERT_EQ(kept.size(), EventLog::kKeptLines);
  EXPECT_EQ(kept.front()["seq"], 6);
  EXPECT_EQ(kept.back()["seq"], total);
  EXPECT_EQ(events.Count("", "paid"), total);
  EXPECT_EQ(events.Count("mediation"), total / 2);
}

// A copy of the game that does not hold the folder's lock writes nothing there: not its
// saves, not a line of the event log.
TEST(EventLogFile, ACopyWithoutTheFolderLockWritesNoLine) {
  testing_support::TempDir dir;
  eng::EngineConfig cfg;
  cfg.dataDir = dir.path();
  eng::Engine first(cfg);
  svc::ServiceHub::Of(first).events().Append("first", "line");
  std::ostringstream said;
  cfg.problemStream = &said;
  {
    eng::Engine second(cfg);
    svc::ServiceHub::Of(second).events().Append("second", "line");
  }
  auto read = svc::ReadEventLog(dir.path() / svc::kEventLogFile);
  ASSERT_EQ(read.events.size(), 1u);
  EXPECT_EQ(read.events[0]["service"], "first");
}

}  // namespace
