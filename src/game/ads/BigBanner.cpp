/*
 * Runs one shared medium-rectangle view and chooses between it and the MREC of AdsManager.
 * RequestBanner creates the view, wires its events, loads it and hides it; the show and hide
 * methods then change only what is visible. The view is static and can outlast a component, so
 * creation and destruction both take care of clearing it.
 */
#include "game/ads/BigBanner.h"

#include "engine/core/Engine.h"
#include "game/ads/AdFlags.h"
#include "game/ads/AdmobIntilization.h"
#include "game/ads/AdsManager.h"
#include "game/ads/NetworkPaidEvent.h"
#include "game/ads/PrivacyGate.h"
#include "game/telemetry/TelemetryPlaceholders.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"

namespace tp = telemetry_placeholder;

eng::Handle<BigBanner> BigBanner::instance;
std::shared_ptr<svc::NetworkBannerView> BigBanner::bannerView;

void BigBanner::OnCreate() {
  instance = this;
  // A view of an earlier game in this process belongs to its gone services.
  bannerView.reset();
  engine().KeepAcrossLoads(object());
}

void BigBanner::OnDestroyed() {
  // A component that is no longer the registered instance must not drop the view its successor
  // uses.
  if (instance.get() == this) bannerView.reset();
}

void BigBanner::RequestBanner() {
  if (ad_flags::NoAds() || !PrivacyGate::Of(engine()).open()) return;
  svc::CatchAll([&] {
    if (bannerView) {
      // Emptying bannerView first means it stays null, not pointing at a destroyed view, if a call
      // below throws.
      auto old = std::move(bannerView);
      old->Destroy();
    }
    auto* admob = AdmobIntilization::_instance.get();
    // Without an AdmobIntilization instance there is no test switch to read, so bannerID is used.
    const std::string& id = admob && admob->isTestIdOn ? test_bannerID : bannerID;
    bannerView = svc::ServiceHub::Of(engine()).adNetwork().CreateBannerView(id, svc::AdSize::MediumRectangle(), adsPosition);
    eng::Handle<BigBanner> self(this);
    bannerView->OnAdFullScreenContentOpened = [] {
      // The player opened the ad: the return to the game is not a return from outside.
      if (auto* a = AdmobIntilization::_instance.get()) a->isPausedDuetoAd = true;
    };
    bannerView->OnAdPaid = [self](const svc::AdValue& value) {
      auto* me = self.get();
      if (!me) return;
      me->paidEvent(value, {me->bannerID, "Mrec"});
      svc::CatchAll([&] { tp::AppMetricsAdRevenue("mrec", network_paid_event::RevenueOf(value)); });
    };
    bannerView->LoadAd();
    bannerView->Hide();
  });
}

void BigBanner::bannerBigBannerShow() {
  eng::Debug::Log("Show big banner");
  if (ad_flags::NoAds()) return;
  auto* manager = AdsManager::instance.get();
  // The MREC is chosen only when all four conditions hold; otherwise the ad-network view is used.
  if (!ad_flags::MaxAdStopNonzero() && manager && manager->isMaxInitialized && manager->isMrecShowing) {
    manager->ShowMRECBanner();
    return;
  }
  if (bannerView)
    svc::CatchAll([&] { bannerView->Show(); });
  else
    RequestBanner();
}

void BigBanner::bannerBigBannerHide() {
  eng::Debug::Log("hide big banner");
  if (ad_flags::NoAds()) return;
  // Which banner was shown is not recorded here, so both are hidden.
  if (auto* manager = AdsManager::instance.get()) manager->HideMRECBanner();
  if (bannerView) svc::CatchAll([&] { bannerView->Hide(); });
}

void BigBanner::paidEvent(const svc::AdValue& adValue, const AdmobImpressionData& data) {
  network_paid_event::Report(adValue, data);
}
