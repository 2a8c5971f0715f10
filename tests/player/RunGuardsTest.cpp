// Runs that used to go wrong quietly: a level past the list, a screenshot run that ignored
// SIGTERM, a save folder with a broken store (said on stderr, not in silence).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "DemoGame.h"
#include "player/Player.h"
#include "player/StopSignals.h"
#include "support/Harness.h"

namespace {

struct RunResult {
  int status;
  std::string out, err;
};

RunResult Play(player::PlayerOptions o, const std::string& dataDir) {
  o.dataDir = dataDir;
  std::ostringstream out, err;
  int status = player::RunPlayer(o, demo::Game(), out, err);
  return {status, out.str(), err.str()};
}

TEST(RunGuards, ALevelPastTheListIsRefusedWithStatus2) {
  testing_support::TempDir dir;
  player::PlayerOptions o;
  o.headless = true;
  o.level = 3;  // the demo game has two
  auto r = Play(o, dir.path().string());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--level must be from 1 to 2 (the levels in the list), not 3"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings.json")) << "nothing stored";
}

TEST(RunGuards, AScreenshotRunStopsOnSigterm) {
  testing_support::TempDir dir;
  player::InstallStopSignals();
  player::ClearStopSignal();
  player::PlayerOptions o;
  o.headless = true;
  o.screenshot = (dir.path() / "never.png").string();
  o.at = 86000;  // far beyond the test: only the signal ends it
  std::thread killer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(::getpid(), SIGTERM);
  });
  const auto start = std::chrono::steady_clock::now();
  auto r = Play(o, dir.path().string());
  killer.join();
  player::ClearStopSignal();
  EXPECT_EQ(r.status, 128 + SIGTERM);
  EXPECT_NE(r.err.find("stopped by signal 15"), std::string::npos) << r.err;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

TEST(RunGuards, ABrokenStoreIsReportedOnStderrInAHeadlessRun) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "settings.json") << "{\"version\":1,\"values\":{";
  player::PlayerOptions o;
  o.headless = true;
  o.runFor = 0.1f;
  auto r = Play(o, dir.path().string());
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("outwit: settings.json does not parse"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.json.corrupt-1"));
}

}  // namespace
