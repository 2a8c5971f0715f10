// The app-open ad on a return to the game, and the large banner served by the mediation
// MREC or the ad-network view, shown and hidden by a scene.
#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"
#include "game/ads/AppOpen_Code.h"
#include "game/ads/LargeBannerSpot.h"

namespace {

using namespace ads_test;
using testing_support::Harness;

// The player minimises the game (or it goes to the background) and comes back.
void LeaveAndReturn(Harness& h) {
  h->platform().applicationPause.Emit(true);
  h.Frame();
  h->platform().applicationPause.Emit(false);
  h.Frames(2);
}

// The player clicks into another window and back, the game staying on screen.
void FocusElsewhereAndBack(Harness& h) {
  h->platform().applicationFocus.Emit(false);
  h.Frame();
  h->platform().applicationFocus.Emit(true);
  h.Frames(2);
}

bool AppOpenShowing(Harness& h) {
  auto* ad = Screen(h).fullScreen();
  return ad && ad->kind == svc::FullScreenKind::AppOpen;
}

TEST(AppOpen, ShownOnAReturnUnlessBackFromAFullScreenAdOrTooOld) {
  enum class Before { Nothing, Interstitial, Rewarded };
  struct Case {
    const char* name;
    Before before;
    int minutesLater;
    bool shownOnReturn;
  };
  const Case cases[] = {
      {"back from the background", Before::Nothing, 0, true},
      // The return from our own ad shows none; the next return from elsewhere does.
      {"after an interstitial", Before::Interstitial, 0, true},
      {"after a rewarded ad", Before::Rewarded, 0, true},
      {"loaded 3 h 59 min ago", Before::Nothing, 239, true},
      {"loaded over 4 hours ago", Before::Nothing, 241, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    BootDevice(h, 4096);
    h.Advance(5);  // the ad network is up and the app-open ad loaded
    auto* open = AdmobIntilization::_instance->_appOpen.get();
    ASSERT_TRUE(open && open->_ad);
    if (c.before == Before::Interstitial) AdsManager::instance->ShowInterstitial();
    if (c.before == Before::Rewarded) AdsManager::RequestRewarded([] {});
    if (c.before != Before::Nothing) {
      h.Frame();
      ASSERT_TRUE(Screen(h).fullScreenShowing());
      CloseAd(h);  // the game comes back from the ad
      h.Frames(2);
      EXPECT_FALSE(Screen(h).fullScreenShowing()) << "no app-open ad straight after our own ad";
      EXPECT_FALSE(AdmobIntilization::_instance->isPausedDuetoAd) << "the flag is used up";
    }
    h->platform().clock.Advance(std::chrono::minutes(c.minutesLater));
    LeaveAndReturn(h);
    EXPECT_EQ(AppOpenShowing(h), c.shownOnReturn);
  }
}

// The phone's rule on the desktop: "back from the background" is a return from minimised or
// hidden; focus moving between windows is no return (it showed one ad per focus change).
TEST(AppOpen, AFocusChangeBetweenWindowsShowsNoneAReturnFromMinimisedDoes) {
  Harness h;
  BootDevice(h, 4096);
  h.Advance(5);
  for (int i = 0; i < 3; ++i) FocusElsewhereAndBack(h);
  EXPECT_EQ(Screen(h).fullScreenAdsShown(), 0);
  LeaveAndReturn(h);
  EXPECT_TRUE(AppOpenShowing(h));
}

TEST(AppOpen, WhileShowingItHidesTheBannersAndOnCloseLoadsAFreshOneAndBringsTheBannerBack) {
  Harness h;
  BootDevice(h, 4096);
  h.Advance(8);  // the banner shows and the large banner waits hidden
  BigBanner::instance->bannerBigBannerShow();
  h.Frame();
  ASSERT_EQ(Screen(h).VisibleBanners().size(), 2u);
  size_t loads = Count(h, "ad-network", "load", "app_open");
  LeaveAndReturn(h);
  ASSERT_TRUE(AppOpenShowing(h));
  auto* open = AdmobIntilization::_instance->_appOpen.get();
  EXPECT_TRUE(open->isShowingAd);
  EXPECT_TRUE(Screen(h).VisibleBanners().empty()) << "the banner and the large banner step aside";
  LeaveAndReturn(h);  // a second return while it shows does nothing
  EXPECT_EQ(Screen(h).fullScreenAdsShown(), 1);
  CloseAd(h);
  h.Advance(1);
  EXPECT_FALSE(open->isShowingAd);
  EXPECT_EQ(Count(h, "ad-network", "load", "app_open"), loads + 1);
  EXPECT_TRUE(open->_ad) << "a fresh one is held";
  auto shown = Screen(h).VisibleBanners();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->size.height, svc::AdSize::Banner().height) << "the standard banner is back";
  EXPECT_EQ(Count(h, "ad-network", "paid", "app_open"), 1u);
  size_t appOpenRevenue = 0;
  for (auto& r : Hub(h).events().recorded())
    if (r["service"] == "app-metrics" && r["event"] == "ad_revenue" && r["args"].value("ad_type", "") == "app_open")
      ++appOpenRevenue;
  EXPECT_EQ(appOpenRevenue, 1u);
}

TEST(AppOpen, ALoadErrorIsDroppedWithoutARetry) {
  Harness h;
  auto network = Steady();
  network.scriptedFills["app_open"] = {false};
  BootDevice(h, 4096, network);
  h.Advance(10);
  EXPECT_EQ(Count(h, "ad-network", "load", "app_open"), 1u);
  LeaveAndReturn(h);
  EXPECT_FALSE(Screen(h).fullScreenShowing());
}

// A scene with a panel that carries the large banner's scene control.
void OpenPanelScene(Harness& h) {
  h.Register("PanelScene", [](eng::Engine& e) {
    auto& panel = e.CreateObject("Panel");
    panel.AddComponent<LargeBannerSpot>();
    panel.SetActive(false);
  });
  h.Register("Empty", [](eng::Engine&) {});
  h->LoadScene("PanelScene");
  h.Frames(2);
}

std::string LargeBannerShownBy(Harness& h) {
  for (auto& b : Screen(h).VisibleBanners())
    if (b->size.height > svc::AdSize::Banner().height) return b->service;
  return "";
}

TEST(LargeBanner, ServedByTheMrecWhenLoadedElseByTheNetworkViewShownAndHiddenByTheScene) {
  struct Case {
    const char* name;
    bool mrecLoads;
    const char* shownBy;
  };
  const Case cases[] = {{"MREC loaded", true, "Mediation"}, {"MREC failed to load", false, "Ad network"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    auto mediation = Steady();
    if (!c.mrecLoads) mediation.scriptedFills["MREC"] = {false};
    BootDevice(h, 4096, Steady(), mediation);
    h.Advance(8);
    ASSERT_TRUE(BigBanner::bannerView && BigBanner::bannerView->loaded() && BigBanner::bannerView->hidden())
        << "loaded at start-up and waiting hidden";
    EXPECT_EQ(AdsManager::instance->isMrecShowing, c.mrecLoads);
    OpenPanelScene(h);
    EXPECT_EQ(LargeBannerShownBy(h), "") << "hidden until the scene asks";
    h.Get("Panel").SetActive(true);
    h.Frame();
    EXPECT_EQ(LargeBannerShownBy(h), c.shownBy);
    h.Get("Panel").SetActive(false);
    h.Frame();
    EXPECT_EQ(LargeBannerShownBy(h), "");
    h.Get("Panel").SetActive(true);
    h.Frame();
    h->LoadScene("Empty");  // leaving the scene hides it too
    h.Frames(2);
    EXPECT_EQ(LargeBannerShownBy(h), "");
  }
}

TEST(LargeBanner, AShowBeforeTheStartUpLoadLoadsItHiddenAndALaterShowShowsIt) {
  Harness h;
  BootDevice(h, 2048);  // no mediation: the ad-network view serves
  h.Advance(1);
  BigBanner::instance->bannerBigBannerShow();
  EXPECT_EQ(Count(h, "ad-network", "load", "mrec"), 1u);
  h.Advance(1);
  EXPECT_EQ(LargeBannerShownBy(h), "");
  BigBanner::instance->bannerBigBannerShow();
  h.Frame();
  EXPECT_EQ(LargeBannerShownBy(h), "Ad network");
}

}  // namespace
