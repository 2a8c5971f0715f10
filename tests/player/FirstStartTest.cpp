// The real game's first start, headless: the start-up order the event log shows, and a
// device with too little memory refused with its reason.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/settings/SettingsStore.h"
#include "player/Player.h"
#include "services/EventLog.h"
#include "support/Harness.h"

namespace {

struct RunResult {
  int status;
  std::string out, err;
};

// The options are taken by copy, so forcing headless and the data folder here leaves the caller's
// set alone. The run writes into the test's temporary folder, so `dir` must outlive the reads of
// events.jsonl and settings.json that follow.
RunResult Play(player::PlayerOptions o, const testing_support::TempDir& dir) {
  o.headless = true;
  o.dataDir = dir.path().string();
  std::ostringstream out, err;
  int status = player::RunPlayer(o, player::GameSetup::Outwit(), out, err);
  return {status, out.str(), err.str()};
}

// The services' start-up waits for the answers: while the gate is up nothing goes to an ad
// or analytics service (the memory report and the gate's report are held in memory).
TEST(FirstStart, NothingLeavesWhileTheGateWaits) {
  testing_support::TempDir dir;
  player::PlayerOptions o;
  o.runFor = 8;
  auto r = Play(o, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  auto log = svc::ReadEventLog(dir.path() / "events.jsonl");
  for (auto& e : log.events) ADD_FAILURE() << "sent while the gate waits: " << e.dump();
  eng::SettingsStore store(dir.path() / "settings.json");
  EXPECT_FALSE(store.HasKey("currentLevelKey")) << "the splash waits at the gate";
}

TEST(FirstStart, ADeviceUnderTheMemoryLimitIsRefusedInOneLineWithNoProgressStored) {
  testing_support::TempDir dir;
  player::PlayerOptions o;
  o.memoryMB = 1000;
  auto r = Play(o, dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "outwit: Outwit needs a device with at least 1031 MB of memory; this one has 1000 MB.\n");
  eng::SettingsStore store(dir.path() / "settings.json");
  std::vector<std::string> keys;
  for (auto& [key, value] : store.values()) keys.push_back(key);
  // The comparison covers order as well as content, so one extra stored key, such as level
  // progress, fails it.
  EXPECT_EQ(keys, (std::vector<std::string>{"AdsStop", "MaxAdStop", "NoAds"})) << "the device flags, nothing else";
}

}  // namespace
