// The ad-network client's wrapper: the device flag that switches it off, test identifiers,
// and the order of the reward's reload and payout.
#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"
#include "game/ads/AppOpen_Code.h"

namespace {

using namespace ads_test;
using testing_support::Harness;

// The flag is written before the scene loads. Eight seconds go past the usual initialisation at 2
// s, so a count of 0 means it was held back, not merely still to come. The direct show calls
// afterwards must not start a load either.
TEST(AdmobIntilization, AdsStopKeepsTheClientSilent) {
  Harness h;
  h->settings().SetInt("AdsStop", 1);
  Boot(h, Steady(), 1);
  h.Advance(8);
  auto& admob = *AdmobIntilization::_instance;
  EXPECT_EQ(Count(h, "ad-network", "initialize"), 0u);
  EXPECT_FALSE(admob.HasAdmobInterstialAvaible());
  EXPECT_FALSE(admob.HasRewardedAvaiable());
  admob.ShowRewardAd();
  admob.bannerShow();
  h.Advance(2);
  // The large banner answers to "NoAds" alone, which the device check sets together with "AdsStop".
  EXPECT_EQ(Count(h, "ad-network", "load") - Count(h, "ad-network", "load", "mrec"), 0u);
  EXPECT_FALSE(Screen(h).fullScreenShowing());
  EXPECT_TRUE(Screen(h).VisibleBanners().empty());
}

TEST(AdmobIntilization, TestIdentifiersAreRequestedWhilePaidRecordsKeepTheProductionOnes) {
  Harness h;
  // The scene is registered here instead of through Boot because the switch has to be set inside
  // the builder, before any ad is requested.
  h.Register("AdsScene", [](eng::Engine& e) {
    scenes::BuildAdObjects(e);
    e.FindFirst<AdmobIntilization>(true)->isTestIdOn = true;
  });
  h->settings().SetInt("MaxAdStop", 1);
  svc::ServiceHub::Of(h.engine()).SetAdsProfile(Steady());
  PrivacyGate::Of(h.engine()).Open(svc::DataConsent::Granted());
  h.Load("AdsScene");
  // Long enough for the start-up loads, but short of the large banner's, which comes after about 6
  // s and would add a fifth entry to the exact list below.
  h.Advance(4);
  auto& admob = *AdmobIntilization::_instance;
  std::vector<std::string> requested;
  for (auto& r : Hub(h).events().recorded())
    if (r["service"] == "ad-network" && r["event"] == "load") requested.push_back(r["args"]["ad_unit"]);
  // The app-open ad has no test identifier of its own.
  EXPECT_EQ(requested, (std::vector<std::string>{admob.test_bannerID, admob.test_interstitialID,
                                                 admob._appOpen->AppOpenId, admob.test_rewardID}));
  // Keeps the last unit seen among the attribution records.
  std::string paidUnit;
  for (auto& r : Hub(h).events().recorded())
    if (r["service"] == "attribution")
      for (auto& p : r["args"]["partner_params"])
        if (p[0] == "ad_unit_id") paidUnit = p[1];
  EXPECT_EQ(paidUnit, admob.bannerID);
  // Were the two identifiers equal, the check above would prove nothing.
  EXPECT_NE(admob.bannerID, admob.test_bannerID);
}

TEST(AdmobIntilization, AfterARewardTheReloadStartsBeforeThePayout) {
  Harness h;
  Boot(h, Steady(), 1);
  h.Advance(4);
  std::vector<std::string> order;
  size_t loadsBefore = 0;
  // The callback reads `loadsBefore` by reference when the reward is paid, so the value set
  // further down is the one it compares with.
  AdsManager::RequestRewarded([&] {
    order.push_back(Count(h, "ad-network", "load", "rewarded") > loadsBefore ? "reloaded, then paid" : "paid first");
  });
  h.Frame();
  ASSERT_TRUE(Screen(h).fullScreenShowing());
  // Counted while the ad is up, so the load that supplied it is not mistaken for the reload.
  loadsBefore = Count(h, "ad-network", "load", "rewarded");
  CloseAd(h);
  h.Advance(0.5f);
  // Comparing the whole list also shows that the reward was paid exactly once.
  EXPECT_EQ(order, std::vector<std::string>{"reloaded, then paid"});
}

}  // namespace
