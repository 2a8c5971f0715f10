/*
 * Publishes itself through a static handle that outlives scene loads, and on request switches the
 * review object on unless a stored flag is already set.
 */
#include "game/housekeeping/RateUsPanel.h"

#include "engine/core/Engine.h"
#include "game/ads/BigBanner.h"

eng::Handle<RateUsPanel> RateUsPanel::inst;

void RateUsPanel::OnCreate() {
  inst = this;
  engine().KeepAcrossLoads(object());
}

void RateUsPanel::ShowRateusPanel() {
  auto& store = engine().settings();
  if (store.GetInt(kHasRateShownKey, 0) != 0) return;
  if (reviewManager) reviewManager->SetActive(true);
  store.SetInt(kHasRateShownKey, 1);
  // The large banner would sit over the store's dialog.
  if (auto* big = BigBanner::instance.get()) big->bannerBigBannerHide();
}
