/*
 * Reserves the standard banner's height at the chosen position on start, or a height of zero when
 * both stop flags are set.
 */
#include "game/ads/BannerStrip.h"

#include "engine/core/Engine.h"
#include "game/ads/AdFlags.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"

void BannerStrip::OnStart() {
  const bool noBanner = ad_flags::AdsStop() && ad_flags::MaxAdStop();
  const int height = noBanner ? 0 : svc::AdSize::Banner().height;
  svc::CatchAll([&] { svc::ServiceHub::Of(engine()).screen().ReserveBannerStrip(position, height); });
}
