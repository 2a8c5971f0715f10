/*
 * Passes the object's show and hide steps on to BigBanner, if one exists.
 */
#include "game/ads/LargeBannerSpot.h"

#include "game/ads/BigBanner.h"

void LargeBannerSpot::OnShow() {
  if (auto* big = BigBanner::instance.get()) big->bannerBigBannerShow();
}

void LargeBannerSpot::OnHide() {
  if (auto* big = BigBanner::instance.get()) big->bannerBigBannerHide();
}
