#pragma once
// The test game with the real ad and telemetry objects of the first scene kept across loads
// and the ad services on a steady scripted profile, so the HUD's rewarded buttons show real
// (simulated) ads that are watched to their reward or closed early.
#include <string>

#include "game/ads/AdsFixture.h"
#include "game/framework/Preferences.h"
#include "scenes/TestGame.h"

namespace test_game {

class RewardedGame : public ::testing::Test {
 protected:
  // Starts the services, stores `coins`, then opens TestLevel1 of a three-level list.
  void Boot(int coins = 50, int maxAdStop = 0, svc::ServiceProfile profile = ads_test::Steady()) {
    ResetFlags();
    RegisterGame(h, 3);
    ads_test::Boot(h, profile, maxAdStop);
    h.Advance(6);  // the ad services are up and their rewarded ads loaded
    Preferences::SetCoinsAvailable(coins);
    h.Load("TestLevel1");
    h.Frame();
  }

  svc::AdScreen& Screen() { return ads_test::Screen(h); }
  bool AdShowing() { return Screen().fullScreenShowing(); }
  // Watches the shown ad to its reward and closes it.
  void Watch() { ads_test::CloseAd(h, true); }
  // Closes the shown ad before its reward.
  void CloseEarly() {
    h.Advance(1);
    Screen().PressClose();
    h.Advance(2);
  }
  bool Shown(const std::string& name) { return h.Get(name).activeInHierarchy(); }

  // The placements of the rewarded-ad reports sent so far, in order.
  std::vector<std::string> RewardedReports() {
    std::vector<std::string> out;
    for (auto& r : ads_test::Hub(h).events().recorded())
      if (r["service"] == "app-metrics" && r["event"] == "report_event" && r["args"]["name"] == "RewardedAd")
        out.push_back(r["args"]["params"][0][0]);
    return out;
  }

  testing_support::Harness h;
};

}  // namespace test_game
