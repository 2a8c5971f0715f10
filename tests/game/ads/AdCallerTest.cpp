// The interstitial pacer: the lifetime level gate, the timer, and the two stored revenue
// accumulators with their threshold events.
#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"

namespace {

using namespace ads_test;
using testing_support::Harness;

size_t Events(Harness& h, const std::string& name) {
  size_t n = 0;
  for (auto& r : Hub(h).events().recorded())
    if (r["service"] == "config-analytics" && r["event"] == "log_event" && r["args"]["name"] == name) ++n;
  return n;
}

double LastEventValue(Harness& h, const std::string& name) {
  double v = -1;
  for (auto& r : Hub(h).events().recorded())
    if (r["service"] == "config-analytics" && r["args"].value("name", "") == name)
      for (auto& p : r["args"]["params"])
        if (p[0] == "value") v = p[1].get<double>();
  return v;
}

TEST(AdCaller, TheFirstFourCompletionsOnlyCountThenTheTimerDecides) {
  Harness h;
  Boot(h);
  h.Advance(6);
  auto& pacer = *AdCaller::_inst;
  for (int i = 1; i <= 4; ++i) {
    pacer.calInterAd();
    EXPECT_EQ(h->settings().GetInt("lvl_adcounter", 0), i);
  }
  EXPECT_FALSE(Screen(h).fullScreenShowing());
  pacer.calInterAd();  // the fifth: gate passed, but the 30 s have not
  EXPECT_TRUE(h.log().Contains("wait 30 sec for ad"));
  h.Frame();
  EXPECT_FALSE(Screen(h).fullScreenShowing());

  h.Advance(25);  // past 30 s of game time since the scene started
  pacer.calInterAd();
  h.Frame();
  EXPECT_TRUE(Screen(h).fullScreenShowing());
  EXPECT_EQ(h->settings().GetInt("lvl_adcounter", 0), 4);  // stops growing at the gate
  CloseAd(h);

  pacer.calInterAd();  // the timer was re-armed by the request
  h.Frame();
  EXPECT_FALSE(Screen(h).fullScreenShowing());
  EXPECT_EQ(h.log().Count("wait 30 sec for ad"), 2u);
}

// The pacer's no-network branch, reached through the network profile (--network off): past
// the level gate and the timer it asks for no interstitial; with the network on it does.
TEST(AdCaller, WithoutANetworkNoInterstitialIsAskedFor) {
  for (const char* network : {"on", "off"}) {
    SCOPED_TRACE(network);
    Harness h;
    Hub(h).SetNetworkProfile(*svc::NetworkProfile::Named(network));
    EXPECT_EQ(h->platform().networkReachable, std::string(network) == "on");
    h->settings().SetInt("lvl_adcounter", 4);  // the level gate is passed
    Boot(h, Hub(h).adsProfile());
    h.Advance(31);  // and the timer has run out
    const size_t shows = Count(h, "mediation", "show") + Count(h, "ad-network", "show");
    AdCaller::_inst->calInterAd();
    h.Frame();
    EXPECT_TRUE(h.log().Contains("show int ad")) << "the pacer's own gates let it through";
    EXPECT_EQ(Screen(h).fullScreenShowing(), std::string(network) == "on");
    if (std::string(network) == "off") {
      EXPECT_EQ(Count(h, "mediation", "show") + Count(h, "ad-network", "show"), shows);
    }
  }
}

TEST(AdCaller, ARewardJustBeforeACompletionHoldsTheInterstitialBack) {
  Harness h;
  Boot(h);
  h->settings().SetInt("lvl_adcounter", 4);
  h.Advance(29);
  AdsManager::RequestRewarded([] {});
  h.Frame();
  CloseAd(h);  // watched: the timer restarts
  h.Advance(3);  // the scene-start call fires at 30 s all the same: it was pending before the reset
  AdCaller::_inst->calInterAd();
  h.Frame();
  EXPECT_TRUE(Screen(h).fullScreenShowing()) << "an older scheduled call fires first";
  CloseAd(h);
  AdsManager::RequestRewarded([] {});
  h.Frame();
  CloseAd(h);
  h.Advance(1);
  AdCaller::_inst->calInterAd();
  h.Frame();
  EXPECT_FALSE(Screen(h).fullScreenShowing());
}

TEST(AdCaller, TheRevenueAccumulatorSurvivesARestartAndSendsItsEventAtTheThreshold) {
  Harness h;
  Boot(h);
  AdCaller::_inst->CheckTheRevenue(0.1);
  EXPECT_EQ(h->settings().GetString("revenue_add", ""), "0.1");
  h.Restart();
  Boot(h);
  AdCaller::_inst->CheckTheRevenue(0.05);  // 0.15: exactly the threshold
  EXPECT_EQ(Events(h, "custom_ad_impression"), 1u);
  EXPECT_NEAR(LastEventValue(h, "custom_ad_impression"), 0.15, 1e-9);
  EXPECT_EQ(h->settings().GetString("revenue_add", ""), "0");
}

TEST(AdCaller, EveryTwentiethImpressionSendsTheWindowSumAcrossRestarts) {
  Harness h;
  Boot(h);
  for (int i = 0; i < 19; ++i) AdCaller::_inst->CheckTheImpressionForRevenue(0.01);
  EXPECT_EQ(h->settings().GetInt("ImpressionCount", 0), 19);
  EXPECT_EQ(Events(h, "count_ad_impression"), 0u);
  h.Restart();
  Boot(h);
  AdCaller::_inst->CheckTheImpressionForRevenue(0.01);
  EXPECT_EQ(Events(h, "count_ad_impression"), 1u);
  EXPECT_NEAR(LastEventValue(h, "count_ad_impression"), 0.20, 1e-9);
  EXPECT_EQ(h->settings().GetInt("ImpressionCount", -1), 0);
  EXPECT_EQ(h->settings().GetString("revenue_add_OnImpression", ""), "0");
}

TEST(AdCaller, StoredRevenueTextIsReadWithAPointAndNeverTrusted) {
  struct Case {
    const char* text;
    std::optional<double> value;  // nothing: does not parse
  };
  const Case cases[] = {{"0", 0},        {"0.125", 0.125}, {" 1e-3 ", 0.001}, {"+2.5", 2.5},       {"-0.5", -0.5},
                        {"0,5", {}},     {"", {}},         {"abc", {}},       {"nan", {}},         {"inf", {}},
                        {"1.5x", {}},    {"  ", {}}};
  for (auto& c : cases) EXPECT_EQ(AdCaller::ParseStoredRevenue(c.text), c.value) << "'" << c.text << "'";
  Harness h;
  Boot(h);
  h->settings().SetString("revenue_add", "garbage");
  AdCaller::_inst->CheckTheRevenue(0.02);  // counts as 0 and is overwritten
  EXPECT_EQ(h->settings().GetString("revenue_add", ""), "0.02");
}

// The stored counters are outside input: a count at the top of its range saturates instead
// of overflowing (which stopped every later window event), a negative one is mended to 0
// and said as a data problem.
TEST(AdCaller, StoredCountersAreReadWithTheirRangeAndSaturate) {
  struct Case {
    const char* what;
    int storedImpressions;
    size_t windowEvents;  // after one impression, window 20
    int storedAfter;
    size_t problems;
  };
  const Case cases[] = {
      {"the largest count completes the window", 2147483647, 1, 0, 0},
      {"a count past the window completes it", 25, 1, 0, 0},
      {"a negative count is mended to 0", -5, 0, 1, 1},
      {"an ordinary count", 3, 0, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    h->log().SetProblemStream(nullptr);
    h->settings().SetInt("ImpressionCount", c.storedImpressions);
    Boot(h);
    AdCaller::_inst->CheckTheImpressionForRevenue(0.01);
    EXPECT_EQ(Events(h, "count_ad_impression"), c.windowEvents);
    EXPECT_EQ(h->settings().GetInt("ImpressionCount", -1), c.storedAfter);
    EXPECT_EQ(h->log().problemCount(), c.problems);
  }
  Harness h;
  h->log().SetProblemStream(nullptr);
  h->settings().SetInt("lvl_adcounter", -3);
  h->settings().SetString("revenue_add", "-1");
  Boot(h);
  AdCaller::_inst->calInterAd();
  EXPECT_EQ(h->settings().GetInt("lvl_adcounter", -1), 1) << "mended to 0, then counted";
  AdCaller::_inst->CheckTheRevenue(0.02);
  EXPECT_EQ(h->settings().GetString("revenue_add", ""), "0.02") << "a negative total is no total";
  EXPECT_EQ(h->log().problemCount(), 2u);
}

}  // namespace
