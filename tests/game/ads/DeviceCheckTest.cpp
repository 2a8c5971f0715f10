// The device check end to end: the device ad flags it writes by the device's memory, which
// outside services then start and which ads can show.
#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"
#include "game/ads/AdsIds.h"

namespace {

using namespace ads_test;
using testing_support::Harness;

// Boots the game with a given memory size and follows the result from the stored flags to the
// services started and the ads on screen. A table row holds the three flags expected for that size
// and the service that should show an interstitial and a large banner. The flags are checked
// straight after the boot, the service counts after 10 s, and the ads after explicit requests. A
// second test restarts with more memory to show that stored flags stay set.
struct Row {
  int memoryMB;
  bool noAds, adsStop, maxAdStop;
  const char* interstitialBy;  // "" when none can show
  const char* largeBannerBy;
};

// A flag that was never written reads as 0, which matches a false in the table.
int Flag(Harness& h, const char* key) { return h->settings().GetInt(key, 0); }

TEST(DeviceCheck, EachRowOfTheMemoryTableStartsItsServicesAndShowsItsAds) {
  // Neighbouring sizes pin the limits: 1536 against 1537 for NoAds and AdsStop, 2050 against 2051
  // for MaxAdStop.
  const Row rows[] = {
      {1024, true, true, true, "", ""},
      {1536, true, true, true, "", ""},
      {1537, false, false, true, "Ad network", "Ad network"},
      {2048, false, false, true, "Ad network", "Ad network"},
      {2050, false, false, true, "Ad network", "Ad network"},
      {2051, false, false, false, "Mediation", "Mediation"},
      {8192, false, false, false, "Mediation", "Mediation"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.memoryMB) + " MB");
    Harness h;
    BootDevice(h, r.memoryMB);
    EXPECT_EQ(Flag(h, "NoAds"), r.noAds);
    EXPECT_EQ(Flag(h, "AdsStop"), r.adsStop);
    EXPECT_EQ(Flag(h, "MaxAdStop"), r.maxAdStop);
    EXPECT_EQ(h.Get("BigBanner").activeSelf(), !r.noAds) << "the large banner's object is off on the weakest devices";
    h.Advance(10);

    EXPECT_EQ(Count(h, "ad-network", "initialize"), r.adsStop ? 0u : 1u);
    EXPECT_EQ(Count(h, "mediation", "initialize"), r.maxAdStop ? 0u : 1u);
    EXPECT_EQ(Count(h, "config-analytics", "check_dependencies"), 1u) << "telemetry starts on every device";
    EXPECT_EQ(Count(h, "ad-network", "load", "app_open") > 0, !r.noAds);
    EXPECT_EQ(Count(h, "ad-network", "load", "mrec"), r.noAds ? 0u : 1u);

    AdsManager::instance->ShowInterstitial();
    h.Frame();
    auto* ad = Screen(h).fullScreen();
    EXPECT_EQ(ad ? ad->service : std::string(), r.interstitialBy);
    // The interstitial has to be gone before the banners are looked at.
    if (ad) CloseAd(h);

    // The instance can be empty where the large banner's object is switched off, hence the test
    // for null.
    if (auto* big = BigBanner::instance.get()) big->bannerBigBannerShow();
    h.Advance(1);
    auto shown = Screen(h).VisibleBanners();
    std::string large;
    // The standard banner may be on screen too, so the large one is picked out by its greater
    // height.
    for (auto& b : shown)
      if (b->size.height > svc::AdSize::Banner().height) large = b->service;
    EXPECT_EQ(large, r.largeBannerBy);
  }
}

TEST(DeviceCheck, FlagsAreNeverClearedByALaterStartWithMoreMemory) {
  Harness h;
  BootDevice(h, 1200);
  // Stores the flags before the restart, since the second boot is about what an earlier run left
  // behind.
  h->settings().Flush();
  h.Restart();
  BootDevice(h, 8192);
  // 8192 MB alone would leave the three flags unset, as the table shows, so a 1 here can come only
  // from the 1200 MB run.
  EXPECT_EQ(Flag(h, "NoAds"), 1);
  EXPECT_EQ(Flag(h, "AdsStop"), 1);
  EXPECT_EQ(Flag(h, "MaxAdStop"), 1);
  h.Advance(10);
  EXPECT_EQ(Count(h, "ad-network", "initialize"), 0u);
  EXPECT_EQ(Count(h, "mediation", "initialize"), 0u);
}

}  // namespace
