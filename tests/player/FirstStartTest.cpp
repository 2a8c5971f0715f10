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

TEST(FirstStart, TheEventLogShowsTheStartUpOrderWhileTheGateWaits) {
  testing_support::TempDir dir;
  player::PlayerOptions o;
  o.runFor = 8;
  auto r = Play(o, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  auto log = svc::ReadEventLog(dir.path() / "events.jsonl");
  std::vector<std::string> seen;
  for (auto& e : log.events) {
    std::string what = e["service"].get<std::string>() + " " + e["event"].get<std::string>();
    // Two kinds of event carry the argument that tells them apart, so an ad load in the mrec
    // format reads "ad-network load mrec". A missing argument gives an empty string rather than an
    // exception.
    if (e["event"] == "report_event") what += " " + e["args"].value("name", "");
    if (e["event"] == "load") what += " " + e["args"].value("format", "");
    seen.push_back(what);
  }
  const std::vector<std::string> order = {"app-metrics report_event Device RAM",
                                          "app-metrics report_event AgePanel",
                                          "config-analytics check_dependencies",
                                          "ad-network initialize",
                                          "mediation initialize",
                                          "progression-analytics initialize",
                                          "ad-network load mrec",
                                          "progression-analytics subscribe_ad_revenue"};
  size_t at = 0;
  // A subsequence match: other events may come between, but each step must follow the one before
  // it. If mediation initialised only ahead of ad-network, `at` would stop at 4 and the message
  // would name "mediation initialize".
  for (auto& s : seen)
    if (at < order.size() && s == order[at]) ++at;
  EXPECT_EQ(at, order.size()) << "missing or out of order from: " << order[std::min(at, order.size() - 1)];
  // Searching backwards from position 0 can only match at the start, so this is a prefix test on
  // the service name.
  for (auto& s : seen) EXPECT_EQ(s.rfind("consent", 0), std::string::npos) << "no consent flow before the gate: " << s;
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
