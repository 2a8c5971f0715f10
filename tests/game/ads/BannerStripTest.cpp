// The bottom banner's strip is kept from the first frame, so the scene does not shrink and
// shift when the banner arrives a second or two in; it stays while the banner is hidden or
// never fills; devices on which no banner can ever come keep none.
#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"

namespace {

using namespace ads_test;
using testing_support::Harness;

int Strip(Harness& h) { return Screen(h).BannerInset(svc::AdPosition::Bottom); }

struct StripCase {
  const char* name;
  int memoryMB;
  bool fills;
  int strip;
};

class BannerStripKept : public ::testing::TestWithParam<StripCase> {};

TEST_P(BannerStripKept, FromTheFirstFrameToTheBannersArrival) {
  const auto& c = GetParam();
  Harness h;
  BootDevice(h, c.memoryMB, Steady(c.fills), Steady(c.fills));
  h.Frame();
  EXPECT_EQ(Strip(h), c.strip) << "on the first frame";
  bool bannerSeen = false;
  for (int i = 0; i < 8 * 60; ++i, h.Frame()) {
    for (auto& b : Screen(h).VisibleBanners())
      if (b->position == svc::AdPosition::Bottom) bannerSeen = true;
    ASSERT_EQ(Strip(h), c.strip) << "frame " << i;
  }
  EXPECT_EQ(bannerSeen, c.fills && c.strip > 0);
}

INSTANTIATE_TEST_SUITE_P(Ads, BannerStripKept,
                         ::testing::Values(StripCase{"Filled", 8192, true, 50}, StripCase{"NoFill", 8192, false, 50},
                                           StripCase{"NetworkOnly", 2048, true, 50},
                                           StripCase{"NoAdClientAtAll", 1536, true, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
