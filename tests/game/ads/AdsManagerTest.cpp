// The ad dispatcher: its start-up sequence, which service serves a request, retries, the
// banner fallback and rewarded payouts, through the real ad objects of the first scene.
#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"

namespace {

using namespace ads_test;
using testing_support::Harness;

// Boots the ad objects in a fresh harness for each scenario, moves game time on and checks what
// the simulated services recorded and what the screen shows. Boot takes the ad network's script
// first and the mediation's second, so a scenario decides which loads fill. The moment of a
// request matters, because the services come up one after another in the first seconds. Results
// are read from the event records, from the simulated screen and from the flags on the game's own
// ad objects.
TEST(AdsManager, StartUpStepsRunAtTheirSecondsOfGameTime) {
  Harness h;
  Boot(h);
  // The two counts bracket the MREC load: it must come after 5.9 s and no later than 7.9 s.
  h.Advance(5.9f);
  EXPECT_EQ(Count(h, "ad-network", "load", "mrec"), 0u);
  h.Advance(2);
  EXPECT_EQ(Count(h, "ad-network", "load", "mrec"), 1u);
  struct Step {
    const char* service;
    const char* event;
    double at;
  };
  const Step steps[] = {{"config-analytics", "check_dependencies", 1},
                        {"ad-network", "initialize", 2},
                        {"mediation", "initialize", 3},
                        {"progression-analytics", "initialize", 4},
                        {"progression-analytics", "subscribe_ad_revenue", 7}};
  for (auto& s : steps) EXPECT_NEAR(FirstAt(h, s.service, s.event), s.at, 0.02) << s.service << " " << s.event;
}

TEST(AdsManager, AnApplicationPauseInTheFirstSecondsStopsTheStartUpForGood) {
  Harness h;
  Boot(h);
  h.Advance(1.5f);
  // At 1.5 s the dependency check of second 1 has run and the network start of second 2 has not,
  // so the pause cuts the sequence between them. The 10 s after the resume would reveal a sequence
  // that picks up again.
  h->platform().applicationPause.Emit(true);
  h.Advance(1);
  h->platform().applicationPause.Emit(false);
  h.Advance(10);
  // FirstAt gives a negative time for an event that was never recorded, so this line proves the
  // first step ran and the next three prove theirs did not.
  EXPECT_GE(FirstAt(h, "config-analytics", "check_dependencies"), 0);
  EXPECT_LT(FirstAt(h, "ad-network", "initialize"), 0);
  EXPECT_LT(FirstAt(h, "mediation", "initialize"), 0);
  EXPECT_LT(FirstAt(h, "progression-analytics", "subscribe_ad_revenue"), 0);
  EXPECT_EQ(Count(h, "ad-network", "load", "mrec"), 0u);
}

// The wait at the age gate and the consent form is no part of the start-up: minimising the
// window there (an application pause) does not stop the services from starting once the
// player has answered, at their usual seconds from the answer.
TEST(AdsManager, APauseWhileTheAnswersAreAwaitedLeavesTheStartUpToCome) {
  Harness h;
  Hub(h).SetAdsProfile(Steady());
  h.Register("AdsScene", [](eng::Engine& e) {
    scenes::BuildTelemetryObjects(e);
    scenes::BuildAdObjects(e);
  });
  h.Load("AdsScene");
  h.Advance(3);
  h->platform().applicationPause.Emit(true);
  h.Advance(1);
  h->platform().applicationPause.Emit(false);
  h.Advance(3);
  EXPECT_TRUE(Hub(h).events().recorded().empty()) << "nothing before the answers";
  const double answeredAt = h->time().time;
  PrivacyGate::Of(h.engine()).Open(svc::DataConsent::Refused());
  h.Advance(8);
  EXPECT_NEAR(FirstAt(h, "config-analytics", "check_dependencies"), answeredAt + 1, 0.05);
  EXPECT_NEAR(FirstAt(h, "ad-network", "initialize"), answeredAt + 2, 0.05);
  EXPECT_NEAR(FirstAt(h, "mediation", "initialize"), answeredAt + 3, 0.05);
}

TEST(AdsManager, WhichServiceShowsTheInterstitial) {
  struct Case {
    const char* name;
    bool mediationFills;
    bool networkFills;
    int maxAdStop;
    // 2.9 s lies between the network's start at 2 s and the mediation's at 3 s, so the network has
    // to serve although the mediation would fill.
    float askAt;          // game seconds after start
    const char* shownBy;  // "" when nothing shows
  };
  const Case cases[] = {
      {"mediation ready", true, true, 0, 6, "Mediation"},
      {"mediation not ready", false, true, 0, 6, "Ad network"},
      {"mediation not initialised yet", true, true, 0, 2.9f, "Ad network"},
      {"MaxAdStop = 1", true, true, 1, 6, "Ad network"},
      {"nothing ready", false, false, 0, 6, ""},
  };
  for (const auto& c : cases) {
    Harness h;
    Boot(h, Steady(c.networkFills), Steady(c.mediationFills), c.maxAdStop);
    h.Advance(c.askAt);
    // Start-up may already have asked for interstitials, so the count before the request is kept
    // and the later check sees what the request itself added.
    size_t networkLoads = Count(h, "ad-network", "load", "interstitial");
    AdsManager::instance->ShowInterstitial();
    h.Frame();
    auto* ad = Screen(h).fullScreen();
    EXPECT_EQ(ad ? ad->service : std::string(), c.shownBy) << c.name;
    // The flag must follow the ad that really came up; a request that shows nothing has to leave
    // it false.
    EXPECT_EQ(AdmobIntilization::_instance->isPausedDuetoAd, ad != nullptr) << c.name;
    if (!ad) {
      EXPECT_GT(Count(h, "ad-network", "load", "interstitial"), networkLoads) << c.name << ": a new load is asked for";
    }
    if (c.maxAdStop) {
      EXPECT_FALSE(AdsManager::instance->isMaxInitialized) << c.name;
    }
  }
}

TEST(AdsManager, FourInterstitialLoadFailuresGiveThreeRetriesFiveSecondsApart) {
  Harness h;
  auto mediation = Steady(false);
  Boot(h, Steady(false), mediation);
  // Three retries end about 16.5 s after the first load, so 40 s leaves ample time for an unwanted
  // fourth to appear.
  h.Advance(40);
  std::vector<double> loads;
  for (auto& r : Hub(h).events().recorded())
    if (r["service"] == "mediation" && r["event"] == "load" && r["args"]["format"] == "INTER")
      loads.push_back(r["t"].get<double>());
  ASSERT_EQ(loads.size(), 4u);  // the first load and three retries, no fourth
  // Measured from load to load the gap is 5.5 s: half a second on top of the five-second retry
  // wait.
  for (size_t i = 1; i < loads.size(); ++i) EXPECT_NEAR(loads[i] - loads[i - 1], 0.5 + 5, 0.05);
  EXPECT_EQ(AdsManager::instance->interRequestTime, 3);
}

TEST(AdsManager, AFailedMediationBannerBringsUpTheNetworkBannerUntilItLoads) {
  Harness h;
  auto mediation = Steady();
  // The first banner load fails and the second fills; with a refresh every 5 s the second result
  // arrives during the later 6 s advance.
  mediation.scriptedFills["BANNER"] = {false, true};
  mediation.bannerRefreshSeconds = 5;
  Boot(h, Steady(), mediation);
  h.Advance(4.5f);  // the mediation banner's first load has failed
  // A reference to the static holder, so the check after the switch reads whatever view it holds
  // by then.
  auto& banner = AdmobIntilization::bannerView;
  ASSERT_TRUE(banner);
  EXPECT_FALSE(AdsManager::instance->isBannerShowing);
  EXPECT_TRUE(banner->loaded() && !banner->hidden());
  auto shown = Screen(h).VisibleBanners();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->service, "Ad network");

  h.Advance(6);  // refreshed, and loaded this time
  EXPECT_TRUE(AdsManager::instance->isBannerShowing);
  // The network banner is hidden and not destroyed: the view must still exist here for the call to
  // work.
  EXPECT_TRUE(banner->hidden());
  shown = Screen(h).VisibleBanners();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->service, "Mediation");
}

TEST(AdsManager, ARewardIsPaidOnceWhenWatchedToTheEndAndNeverWhenClosedEarly) {
  struct Case {
    const char* name;
    int maxAdStop;
    const char* service;
  };
  for (const Case& c : {Case{"mediation", 0, "Mediation"}, Case{"ad network, MaxAdStop = 1", 1, "Ad network"}}) {
    Harness h;
    Boot(h, Steady(), c.maxAdStop);
    h.Advance(6);
    int paid = 0;
    AdsManager::RequestRewarded([&] { ++paid; });
    h.Frame();
    ASSERT_TRUE(Screen(h).fullScreenShowing()) << c.name;
    EXPECT_EQ(Screen(h).fullScreen()->service, c.service);
    // Closing after one second is the early exit. The 2 s that follow would expose a late payout
    // and give the next ad time to load.
    h.Advance(1);
    EXPECT_TRUE(Screen(h).PressClose()) << c.name << ": a rewarded ad can be closed early";
    h.Advance(2);
    EXPECT_EQ(paid, 0) << c.name;

    AdsManager::RequestRewarded([&] { ++paid; });  // reloaded after the close
    h.Frame();
    ASSERT_TRUE(Screen(h).fullScreenShowing()) << c.name;
    CloseAd(h);
    h.Advance(1);
    EXPECT_EQ(paid, 1) << c.name;
    // Ten idle seconds after the payout would show a second call of the reward callback.
    h.Advance(10);
    EXPECT_EQ(paid, 1) << c.name;
  }
}

// An ad's pause is its own: a failed or hidden interstitial in the background never starts
// the game under another full-screen ad (a level's timers would run under a rewarded ad).
TEST(AdsManager, InterstitialFailuresUnderARewardedAdLeaveTheGameStill) {
  Harness h;
  auto mediation = Steady();
  mediation.scriptedFills["INTER"] = {false, false, false, false};
  mediation.rewardedSeconds = 20;
  Boot(h, Steady(false), mediation);
  h.Advance(4);  // the mediation service is up, the rewarded ad loaded
  AdsManager::RequestRewarded([] {});
  h.Frame();
  ASSERT_TRUE(Screen(h).fullScreenShowing());
  const double gameTime = h->time().time;
  const int failures = AdsManager::instance->interRequestTime;
  h.Advance(18);  // long enough for two retries to fail
  EXPECT_GE(AdsManager::instance->interRequestTime, failures + 2) << "interstitials failed under the rewarded ad";
  EXPECT_DOUBLE_EQ(h->time().time, gameTime) << "game time stood still under the rewarded ad";
  EXPECT_EQ(h->pauses().owners(), std::vector<std::string>{"full-screen ad"});
  CloseAd(h);
  EXPECT_FALSE(h->pauses().paused());
  EXPECT_GT(h->time().time, gameTime);
}

// Banners that no one can see are not impressions: under a full-screen ad and under the
// consent form they are not drawn, not refreshed and report no paid impression.
TEST(AdsManager, CoveredBannersAreNotDrawnRefreshedOrPaid) {
  enum class Cover { Interstitial, ConsentForm };
  for (Cover cover : {Cover::Interstitial, Cover::ConsentForm}) {
    SCOPED_TRACE(cover == Cover::Interstitial ? "interstitial" : "consent form");
    Harness h;
    auto mediation = Steady();
    mediation.bannerRefreshSeconds = 5;
    mediation.interstitialCloseAfter = 30;
    Boot(h, Steady(), mediation);
    h.Advance(6);  // the mediation banner is up and paid once
    ASSERT_EQ(Screen(h).VisibleBanners().size(), 1u);
    const int inset = Screen(h).BannerInset(svc::AdPosition::Bottom);
    if (cover == Cover::Interstitial) {
      AdsManager::instance->ShowInterstitial();
      h.Frame();
      ASSERT_TRUE(Screen(h).fullScreenShowing());
    } else {
      ASSERT_TRUE(Hub(h).consentScreen().Show([](bool) {}));
    }
    const size_t paid = Count(h, "mediation", "paid", "BANNER"), loads = Count(h, "mediation", "load", "BANNER");
    h.Advance(20);  // four refreshes would have come
    EXPECT_TRUE(Screen(h).VisibleBanners().empty()) << "nothing drawn under the full-screen screen";
    EXPECT_EQ(Screen(h).BannerInset(svc::AdPosition::Bottom), inset) << "the layout keeps its strip";
    EXPECT_EQ(Count(h, "mediation", "paid", "BANNER"), paid);
    EXPECT_EQ(Count(h, "mediation", "load", "BANNER"), loads) << "no refresh while covered";
    if (cover == Cover::Interstitial) CloseAd(h);
    else Hub(h).consentScreen().Choose(true);
    h.Advance(3);
    EXPECT_EQ(Screen(h).VisibleBanners().size(), 1u);
    EXPECT_EQ(Count(h, "mediation", "load", "BANNER"), loads + 1) << "the refresh comes once uncovered";
    EXPECT_EQ(Count(h, "mediation", "paid", "BANNER"), paid + 1);
  }
}

TEST(AdsManager, ABrokenAdClientNeverStopsTheGame) {
  Harness h;
  auto broken = Steady();
  broken.throws = true;
  Boot(h, broken);
  // By 8 s the start-up steps have passed their times, so the throwing client has been met there
  // before the four requests below meet it again.
  h.Advance(8);
  AdsManager::instance->ShowInterstitial();
  AdsManager::RequestRewarded([] {});
  AdmobIntilization::_instance->bannerShow();
  AdCaller::_inst->calInterAd();
  h.Advance(2);
  EXPECT_FALSE(Screen(h).fullScreenShowing());
  // 8 s and 2 s of advance make 10 s; a clock beyond 9.9 shows that frames kept running to the
  // end.
  EXPECT_GT(h->time().time, 9.9);
  EXPECT_FALSE(h.log().Contains("exception"));
}

}  // namespace
