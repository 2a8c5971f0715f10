/*
 * Loads and shows the ad network's banner, interstitial and rewarded ads, and passes their paid
 * impressions on to the reports and to AdCaller's totals. InitializeAdmob starts the client, and
 * its completion, queued to the main thread, makes the first requests. Each format has one static
 * slot: a request empties it and a successful load, or for the banner the creation of the view,
 * fills it. Closing a full-screen ad requests its successor. Client callbacks hold a handle to the
 * component and do nothing once it is gone, and the AdsStop flag turns requests and shows into
 * no-ops.
 */
#include "game/ads/AdmobIntilization.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "game/ads/AdCaller.h"
#include "game/ads/AdFlags.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpen_Code.h"
#include "game/ads/PrivacyGate.h"
#include "game/telemetry/TelemetryPlaceholders.h"
#include "game/telemetry/ThreadDispatcher.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"

namespace tp = telemetry_placeholder;

// Shared by all instances. An empty interstitial or rewarded slot means that no ad has arrived
// yet, so users of the slots test for null first.
std::shared_ptr<svc::NetworkBannerView> AdmobIntilization::bannerView;
std::shared_ptr<svc::NetworkInterstitialAd> AdmobIntilization::interstitial;
std::shared_ptr<svc::NetworkRewardedAd> AdmobIntilization::rewardedAd;
eng::Handle<AdmobIntilization> AdmobIntilization::_instance;

svc::AdNetworkClient& AdmobIntilization::client() { return svc::ServiceHub::Of(engine()).adNetwork(); }

void AdmobIntilization::OnCreate() {
  if (!_instance) {
    _instance = this;
    engine().KeepAcrossLoads(object());
    // The ad slots belong to the registered client; nothing from an earlier run is kept.
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
  }
  // Looked up on the same object and possibly absent, so it is tested before each use.
  _appOpen = object().GetComponent<AppOpen_Code>();
}

void AdmobIntilization::OnDestroyed() {
  // An empty listener replaces the one set in InitializeAdmob, and only if that subscription went
  // through.
  if (subscribedToAppState_) svc::CatchAll([&] { client().SetAppStateListener({}); });
  // An instance that is not registered must leave the shared slots alone, since they serve the
  // registered one.
  if (!registered()) return;
  bannerView.reset();
  interstitial.reset();
  rewardedAd.reset();
}

void AdmobIntilization::InitializeAdmob() {
  if (ad_flags::AdsStop()) return;
  eng::Handle<AdmobIntilization> self(this);
  svc::CatchAll([&] { client().SetiOSAppPauseOnBackground(true); });
  // The completion may come on the client's own thread: it only queues.
  svc::CatchAll([&] {
    client().Initialize([self](const svc::InitStatus& status) {
      ThreadDispatcher::RunOnMainThread([self, status] {
        if (auto* me = self.get()) me->HandleInitCompleteAction(status);
      });
    });
  });
  // The result is kept so that OnDestroyed knows whether there is a listener to take back.
  subscribedToAppState_ = svc::CatchAll([&] {
    client().SetAppStateListener([self](svc::AppState state) {
      if (auto* me = self.get()) me->OnAppStateChanged(state);
    });
  });
}

// The status is not looked at: the requests go out whatever it reports, and a format that fails to
// load just leaves its slot empty.
void AdmobIntilization::HandleInitCompleteAction(const svc::InitStatus&) {
  RequestBanner();
  RequestInterstitial();
  if (auto* open = _appOpen.get()) svc::CatchAll([&] { open->LoadOpenApp(); });
  RequesRewardAd();
}

void AdmobIntilization::OnAppStateChanged(svc::AppState state) {
  eng::Debug::Log(std::string("App state changed: ") + svc::Name(state));
  if (state == svc::AppState::Foreground)
    if (auto* open = _appOpen.get()) open->ShowAppOpenAdIfAvailable();
}

// Replaces any banner with a new one. Nothing is requested until the privacy gate is open, so a
// call made before that has to be repeated later.
void AdmobIntilization::RequestBanner() {
  if (ad_flags::AdsStop() || !PrivacyGate::Of(engine()).open()) return;
  svc::CatchAll([&] {
    if (bannerView) {
      // Moving the pointer out empties the slot before Destroy runs, so even if Destroy throws, no
      // destroyed view stays behind in it.
      auto old = std::move(bannerView);
      old->Destroy();
    }
    const std::string& id = isTestIdOn ? test_bannerID : bannerID;
    auto pos = adPosition == AdPosition::Top ? svc::AdPosition::Top : svc::AdPosition::Bottom;
    // Unlike the other two formats, the slot is filled before anything has loaded, so bannerShow
    // and bannerHide can already act on the view.
    bannerView = client().CreateBannerView(id, svc::AdSize::Banner(), pos);
    eng::Handle<AdmobIntilization> self(this);
    bannerView->OnBannerAdLoadFailed = [self](const svc::AdError&) {
      if (auto* me = self.get()) me->bannerHide();
    };
    // The record carries the production identifier even when the test one was requested.
    bannerView->OnAdPaid = [self](const svc::AdValue& value) {
      auto* me = self.get();
      if (!me) return;
      me->paidEvent(value, {me->bannerID, "Banner"});
      // This figure is divided in double precision, while paidEvent works out its own through
      // float, so the two can differ in the last digits.
      svc::CatchAll([&] { tp::AppMetricsAdRevenue("banner", static_cast<double>(value.valueMicros) / 1e6); });
    };
    // Loading comes last so that both handlers are in place before a result can arrive.
    bannerView->LoadAd();
  });
}

void AdmobIntilization::bannerShow() {
  if (ad_flags::AdsStop()) return;
  svc::CatchAll([&] {
    auto* manager = AdsManager::instance.get();
    // While the manager's banner is showing it has priority: it is shown again and this one is
    // hidden, so the two do not overlap.
    if (manager && manager->isBannerShowing) {
      manager->ShowBanner();
      if (bannerView) bannerView->Hide();
      return;
    }
    if (bannerView)
      bannerView->Show();
    else
      RequestBanner();
  });
}

void AdmobIntilization::bannerHide() {
  // Hiding keeps the view in its slot, so bannerShow can bring it back without a new request.
  if (ad_flags::AdsStop() || !bannerView) return;
  svc::CatchAll([&] { bannerView->Hide(); });
}

// Moves the current view only. adPosition stays as it is, and RequestBanner places the next view
// by it.
void AdmobIntilization::BannerTop() {
  if (ad_flags::AdsStop() || !bannerView) return;
  svc::CatchAll([&] { bannerView->SetPosition(svc::AdPosition::Top); });
}

void AdmobIntilization::BannerBottom() {
  if (ad_flags::AdsStop() || !bannerView) return;
  svc::CatchAll([&] { bannerView->SetPosition(svc::AdPosition::Bottom); });
}

// Drops the current ad and loads another. The slot stays empty until the load callback fills it,
// and remains empty if the load fails.
void AdmobIntilization::RequestInterstitial() {
  if (ad_flags::AdsStop() || !PrivacyGate::Of(engine()).open()) return;
  svc::CatchAll([&] {
    if (interstitial) {
      auto old = std::move(interstitial);
      old->Destroy();
    }
    eng::Handle<AdmobIntilization> self(this);
    client().LoadInterstitial(isTestIdOn ? test_interstitialID : interstitialID,
                              [self](std::shared_ptr<svc::NetworkInterstitialAd> ad, std::optional<svc::AdError> error) {
                                auto* me = self.get();
                                if (!me || error || !ad) return;  // load errors are dropped
                                interstitial = ad;
                                // The handlers capture the component's handle and not the ad: an
                                // ad holding a shared_ptr to itself would never be freed.
                                ad->OnAdPaid = [self](const svc::AdValue& value) {
                                  if (auto* m = self.get()) m->paidEvent(value, {m->interstitialID, "Interstitial"});
                                };
                                ad->OnAdFullScreenContentClosed = [self] {
                                  auto* m = self.get();
                                  if (!m) return;
                                  m->RequestInterstitial();
                                  if (tp::AppMetricsReporterExists())
                                    svc::CatchAll([] { tp::AppMetricsReport("Ads", "Int", "Admob"); });
                                };
                              });
  });
}

// Asking also triggers loading: without a showable ad it sends a request, then reads the slot
// again. If that load finishes later, this call returns false and a later one can return true.
bool AdmobIntilization::HasAdmobInterstialAvaible() {
  if (ad_flags::AdsStop()) return false;
  bool ready = false;
  svc::CatchAll([&] {
    if (!interstitial || !interstitial->CanShowAd()) RequestInterstitial();
    ready = interstitial && interstitial->CanShowAd();
  });
  return ready;
}

void AdmobIntilization::ShowInterstialAd() {
  if (ad_flags::AdsStop() || !interstitial) return;
  svc::CatchAll([&] {
    interstitial->Show();
    // Set after Show, so a Show that throws leaves the flag unchanged.
    isPausedDuetoAd = true;
  });
}

// Follows the same steps as RequestInterstitial, for the rewarded slot.
void AdmobIntilization::RequesRewardAd() {
  if (ad_flags::AdsStop() || !PrivacyGate::Of(engine()).open()) return;
  svc::CatchAll([&] {
    if (rewardedAd) {
      auto old = std::move(rewardedAd);
      old->Destroy();
    }
    eng::Handle<AdmobIntilization> self(this);
    client().LoadRewarded(isTestIdOn ? test_rewardID : rewardID,
                          [self](std::shared_ptr<svc::NetworkRewardedAd> ad, std::optional<svc::AdError> error) {
                            auto* me = self.get();
                            if (!me || error || !ad) return;
                            rewardedAd = ad;
                            ad->OnAdPaid = [self](const svc::AdValue& value) {
                              if (auto* m = self.get()) m->paidEvent(value, {m->rewardID, "Rewarded"});
                            };
                            ad->OnAdFullScreenContentClosed = [self] {
                              auto* m = self.get();
                              if (!m) return;
                              m->DelayRequest();
                              if (tp::AppMetricsReporterExists())
                                svc::CatchAll([] { tp::AppMetricsReport("Ads", "Rew", "Admob"); });
                            };
                          });
  });
}

bool AdmobIntilization::HasRewardedAvaiable() {
  if (ad_flags::AdsStop()) return false;
  bool ready = false;
  svc::CatchAll([&] {
    if (!rewardedAd || !rewardedAd->CanShowAd()) RequesRewardAd();
    ready = rewardedAd && rewardedAd->CanShowAd();
  });
  return ready;
}

void AdmobIntilization::ShowRewardAd() {
  if (ad_flags::AdsStop()) return;
  svc::CatchAll([&] {
    // The reward depends on the callback given to Show. With no showable ad nothing is granted,
    // and the request below prepares one for a later try.
    if (rewardedAd && rewardedAd->CanShowAd()) {
      eng::Handle<AdmobIntilization> self(this);
      rewardedAd->Show([self](const svc::Reward&) {
        auto* me = self.get();
        if (!me) return;
        // By 0.2 s the request made at 0.1 s may already have emptied the slot. That does no harm
        // to the reward, because giveReward uses only the manager's callback and not the ad.
        me->Invoke("giveReward", 0.2f, [self] {
          if (auto* m = self.get()) m->giveReward();
        });
        me->Invoke("DelayRequest", 0.1f, [self] {
          if (auto* m = self.get()) m->DelayRequest();
        });
        // Shuts the interstitial gate and arms a new wait, so that an interstitial does not come
        // right after a rewarded ad.
        if (auto* pacer = AdCaller::_inst.get()) pacer->resetTimer();
      });
      isPausedDuetoAd = true;
      return;
    }
    RequesRewardAd();
  });
}

void AdmobIntilization::giveReward() {
  auto* manager = AdsManager::instance.get();
  // The callback is called but not cleared here, so it stays set for the next reward unless it is
  // replaced.
  if (manager && manager->_rewarded) manager->_rewarded();
}

// Requests at once; the delay comes from the Invoke in ShowRewardAd. The close handler calls it
// directly, with no wait.
void AdmobIntilization::DelayRequest() {
  if (ad_flags::AdsStop()) return;
  RequesRewardAd();
}

void AdmobIntilization::paidEvent(const svc::AdValue& adValue, const AdmobImpressionData& data) {
  // Micros to currency units in single precision, as the reports have always been made.
  float revenue32 = static_cast<float>(adValue.valueMicros) / 1000000.0f;
  // Widening keeps the float's rounding: 2500 micros become about 0.00249999994, not 0.0025, and
  // the reports and totals below all get that same number.
  double revenue = revenue32;
  eng::Debug::Log(fmt::format("Received paid event. (currency: {0}, value: {1}", adValue.currencyCode,
                              adValue.valueMicros));
  tp::Params params{{"ad_platform", std::string("AdMob")}, {"value", revenue}, {"currency", std::string("USD")}};
  // Each report has its own CatchAll, so one that throws does not keep the next ones, or the
  // totals, from being reached.
  svc::CatchAll([&] { tp::ConfigAnalyticsEvent("ad_impression", params); });
  svc::CatchAll([&] { tp::ConfigAnalyticsEvent("paid_ad_impression", params); });
  svc::CatchAll([&] {
    tp::AttributionAdRevenue("admob_sdk", revenue, "USD", "", "",
                             {{"ad_format", data.adFormat}, {"ad_unit_id", data.adUnitId}});
  });
  if (auto* pacer = AdCaller::_inst.get()) {
    // Both calls take the full revenue, because the two totals are stored under separate keys and
    // cleared independently.
    pacer->CheckTheRevenue(revenue);
    pacer->CheckTheImpressionForRevenue(revenue);
  }
}
