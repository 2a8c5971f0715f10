// `outwit --events`: one readable line per event (time, channel, event, parameters in the
// order sent), `--events --json` as stored; and a remote-config file the run cannot use.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DemoGame.h"
#include "player/Player.h"
#include "services/EventLog.h"
#include "support/Harness.h"

namespace {

using nlohmann::json;

TEST(EventsPrinting, ReadableLinesAndTheStoredFormWithJson) {
  testing_support::TempDir dir;
  {
    // The inner block closes the log before the player opens the same file.
    svc::EventLog log(dir.path() / svc::kEventLogFile);
    // The parameters are an array of one-pair objects because a plain JSON object here sorts its
    // keys: currency would come before value, and the order sent would be lost.
    log.Append("app-metrics", "report_event", {{"name", "RewardedAd"}, {"params", json::array({{"100 Coins", "3"}})}},
               12.5);
    log.Append("config-analytics", "log_event",
               {{"name", "ad_impression"},
                {"params", json::array({{"ad_platform", "AdMob"}, {"value", 0.125}, {"currency", "USD"}})}},
               41.25);
  }
  player::PlayerOptions o;
  o.events = true;
  o.dataDir = dir.path().string();
  std::ostringstream out, err;
  ASSERT_EQ(player::RunPlayer(o, demo::Game(), out, err), 0) << err.str();
  // Times are padded to two decimals, so 12.5 prints as 12.50. A key with a space in it is quoted,
  // a plain one such as ad_platform is not.
  EXPECT_EQ(out.str(),
            "    12.50  app-metrics           report_event  RewardedAd  params={\"100 Coins\"=3}\n"
            "    41.25  config-analytics      log_event  ad_impression  params={ad_platform=AdMob value=0.125 "
            "currency=USD}\n");

  o.json = true;
  std::ostringstream stored, err2;
  ASSERT_EQ(player::RunPlayer(o, demo::Game(), stored, err2), 0);
  std::istringstream lines(stored.str());
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) {
    auto e = json::parse(line);
    // Numbering starts at 1 and rises by one a line, in the order the events were appended.
    EXPECT_EQ(e["seq"], ++n);
    EXPECT_TRUE(e.contains("t") && e.contains("service") && e.contains("event") && e.contains("args"));
  }
  // Without this count, empty output would pass, since the loop would never run.
  EXPECT_EQ(n, 2);
}

TEST(EventsPrinting, ARemoteConfigFileThatCannotBeUsedIsSaidOnStderrAndTheRunGoesOn) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "remote.json";
  // The unnamed stream closes at the end of this statement, so the file is complete before the run
  // reads it.
  std::ofstream(file) << R"({"values":{"timer":"soon"}})";
  player::PlayerOptions o;
  o.headless = true;
  // Nothing plays the game here, so the time limit is what ends the run.
  o.runFor = 0.5f;
  o.dataDir = (dir.path() / "data").string();
  o.remoteConfig = file.string();
  std::ostringstream out, err;
  EXPECT_EQ(player::RunPlayer(o, demo::Game(), out, err), 0);
  EXPECT_NE(err.str().find("remote config " + file.string() + ": \"timer\" must be a whole number, got \"soon\"; "
                           "the remote values keep their defaults"),
            std::string::npos)
      << err.str();
}

}  // namespace
