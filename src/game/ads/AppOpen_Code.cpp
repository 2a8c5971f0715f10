/*
 * Holds at most one app-open ad in _ad and takes it through loading, showing and reloading.
 * LoadOpenApp requests an ad, OnLoaded stores it with its expiry time and wires its events, and
 * ShowAppOpenAdIfAvailable shows it while it is fresh. Closing the ad, or a failure to show it,
 * drops it and requests the next one.
 */
#include "game/ads/AppOpen_Code.h"

#include "engine/core/Engine.h"
#include "game/ads/AdFlags.h"
#include "game/ads/AdmobIntilization.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BigBanner.h"
#include "game/ads/NetworkPaidEvent.h"
#include "game/ads/PrivacyGate.h"
#include "game/telemetry/TelemetryPlaceholders.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"

namespace tp = telemetry_placeholder;

void AppOpen_Code::LoadOpenApp() {
  if (ad_flags::NoAds() || !PrivacyGate::Of(engine()).open()) return;
  svc::CatchAll([&] {
    if (_ad) {
      // Moving the pointer out empties _ad before Destroy runs, so an open, close or failure event
      // raised during that call finds no current ad.
      auto old = std::move(_ad);
      old->Destroy();
    }
    // The load may finish after this component is gone; the handle then gives null and the result
    // is dropped.
    eng::Handle<AppOpen_Code> self(this);
    svc::ServiceHub::Of(engine()).adNetwork().LoadAppOpen(
        AppOpenId, [self](std::shared_ptr<svc::NetworkAppOpenAd> ad, std::optional<svc::AdError> error) {
          // Load errors are dropped: the next reload trigger tries again.
          if (auto* me = self.get(); me && !error && ad) me->OnLoaded(std::move(ad));
        });
  });
}

void AppOpen_Code::OnLoaded(std::shared_ptr<svc::NetworkAppOpenAd> ad) {
  _ad = ad;
  _expireTime = engine().platform().clock.Now() + TIMEOUT;
  eng::Handle<AppOpen_Code> self(this);
  // The callbacks belong to this very ad: a replaced one stays silent.
  std::weak_ptr<svc::NetworkAppOpenAd> which = ad;
  // The ad is held weakly because these callbacks are stored in the ad itself: a shared pointer
  // would form a cycle and keep it alive.
  auto current = [self, which]() -> AppOpen_Code* {
    auto* me = self.get();
    return me && me->_ad && me->_ad == which.lock() ? me : nullptr;
  };
  ad->OnAdFullScreenContentOpened = [current] {
    if (auto* me = current()) me->OnOpened();
  };
  ad->OnAdFullScreenContentClosed = [current] {
    if (auto* me = current()) me->OnClosed();
  };
  ad->OnAdFullScreenContentFailed = [current](const svc::AdError&) {
    if (auto* me = current()) {
      me->_ad.reset();
      me->LoadOpenApp();
    }
  };
  // Only the component is checked here, not the current ad, so revenue from an ad already replaced
  // is still reported.
  ad->OnAdPaid = [self](const svc::AdValue& value) {
    auto* me = self.get();
    if (!me) return;
    me->paidEvent(value, {me->AppOpenId, "AppOpen"});
    svc::CatchAll([&] { tp::AppMetricsAdRevenue("app_open", network_paid_event::RevenueOf(value)); });
  };
}

void AppOpen_Code::OnOpened() {
  isShowingAd = true;
  if (auto* manager = AdsManager::instance.get()) manager->HideBanner();
  if (auto* admob = AdmobIntilization::_instance.get()) admob->bannerHide();
  if (auto* big = BigBanner::instance.get()) big->bannerBigBannerHide();
}

void AppOpen_Code::OnClosed() {
  _ad.reset();
  isShowingAd = false;
  LoadOpenApp();
  if (auto* admob = AdmobIntilization::_instance.get()) admob->bannerShow();
}

void AppOpen_Code::ShowAppOpenAdIfAvailable() {
  auto* admob = AdmobIntilization::_instance.get();
  if (admob && admob->isPausedDuetoAd) {
    // Back from a full-screen ad of our own: no app-open ad this once.
    admob->isPausedDuetoAd = false;
    return;
  }
  // The expiry is exclusive: an ad loaded at 10:00 is refused from 14:00 on. It stays in _ad until
  // the next LoadOpenApp replaces it.
  if (!_ad || isShowingAd || engine().platform().clock.Now() >= _expireTime) return;
  svc::CatchAll([&] { _ad->Show(); });
}

void AppOpen_Code::paidEvent(const svc::AdValue& adValue, const AdmobImpressionData& data) {
  network_paid_event::Report(adValue, data);
}
