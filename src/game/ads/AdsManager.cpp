/*
 * Once the privacy gate is open, a timed coroutine starts the services, and the mediation client's
 * initialized signal then sets up each ad format. Each format's signals feed handlers that update
 * retry counters and flags, reload ads and report revenue. Show requests use the mediation ad when
 * it is ready; for interstitials and rewarded ads the fallback is a reload plus AdmobIntilization.
 * Handlers that need the manager capture a Handle and look it up when they run, so one that
 * outlives the manager does nothing. isMaxInitialized stays false until the signal arrives, and
 * several requests return early on it.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Engine.h"
#include "game/ads/AdCaller.h"
#include "game/ads/AdFlags.h"
#include "game/ads/AdmobIntilization.h"
#include "game/ads/BigBanner.h"
#include "game/ads/PrivacyGate.h"
#include "game/telemetry/TelemetryPlaceholders.h"
#include "game/telemetry/ThreadDispatcher.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"
#include "services/ads/MediationClient.h"

namespace tp = telemetry_placeholder;

eng::Handle<AdsManager> AdsManager::instance;
std::string AdsManager::InterstitialAdUnitId;
std::string AdsManager::RewardedAdUnitId;

namespace {

svc::MediationClient& Max() { return svc::ServiceHub::Of(*eng::Engine::Current()).mediation(); }

// The common revenue handler of every mediation impression.
void ReportRevenue(const std::string& adUnitId, const svc::MediationAdInfo& info) {
  svc::CatchAll([&] {
    double revenue = info.revenue;
    tp::ConfigAnalyticsEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                               {"ad_source", info.networkName},
                                               {"ad_unit_name", info.adUnitIdentifier},
                                               {"ad_format", info.adFormat},
                                               {"value", revenue},
                                               {"currency", std::string("USD")}});
    // The last label joins format and unit, so format "BANNER" with unit "u1" gives "BANNER_u1".
    tp::AttributionAdRevenue("applovin_max_sdk", revenue, "USD", info.networkName,
                             info.adFormat + "_" + info.adUnitIdentifier,
                             {{"ad_format", info.adFormat}, {"ad_unit_id", adUnitId}});
    // The pacer is optional: without one the reports above still go out and only its revenue
    // checks are skipped.
    if (auto* pacer = AdCaller::_inst.get()) {
      pacer->CheckTheRevenue(revenue);
      pacer->CheckTheImpressionForRevenue(revenue);
    }
  });
}

// The returned handler keeps the bare adType pointer for as long as it stays connected, so pass a
// string literal or other text that lives as long.
auto AppMetricsRevenue(const char* adType) {
  return [adType](const std::string&, const svc::MediationAdInfo& info) {
    svc::CatchAll([&] { tp::AppMetricsAdRevenue(adType, info.revenue); });
  };
}

}  // namespace

void AdsManager::OnCreate() {
  // A duplicate destroys its own object and returns before it connects anything, so the first
  // manager stays the only one listening and holding `instance`.
  if (instance && instance.get() != this) {
    engine().Destroy(object());
    return;
  }
  instance = this;
  engine().KeepAcrossLoads(object());
  // The start-up is counted from the player's answers (at once for a returning player): no
  // service starts before the age gate and the consent form are answered, and the app's
  // pause rule below holds for the start-up's own seconds, not for the wait at the gate.
  eng::Handle<AdsManager> manager(this);
  auto& gate = PrivacyGate::Of(engine());
  // OpenFromStore is tried only when the gate is still closed. If both fail, the start-up waits
  // for the opened signal, and the handler skips it when the object is inactive at that moment.
  if (gate.open() || gate.OpenFromStore()) {
    StartRoutine(StartUpSequence());
  } else {
    gateConnection_ = gate.opened().Connect([manager] {
      if (auto* m = manager.get(); m && m->object().activeInHierarchy()) m->StartRoutine(m->StartUpSequence());
    });
  }
  // The scene puts the main-thread dispatcher beside this component; one is made when it did not.
  dispatcher_ = object().GetComponent<ThreadDispatcher>();
  eng::Handle<AdsManager> self(this);
  pauseConnection_ = engine().platform().applicationPause.Connect([self](bool paused) {
    if (auto* me = self.get(); me && paused) me->StopEverything();
  });
}

void AdsManager::OnStart() {
  // Not in the creation step: components must not be added while the object is being activated.
  if (!dispatcher_) dispatcher_ = &object().AddComponent<ThreadDispatcher>();
}

void AdsManager::StopEverything() {
  // This ends a start-up still in progress as well as pending reload waits; steps already run are
  // kept, and the retry counters are not reset.
  CancelInvoke();
  StopAllRoutines();
}

void AdsManager::OnHide() { StopEverything(); }

void AdsManager::OnDestroyed() {
  pauseConnection_.Disconnect();
  gateConnection_.Disconnect();
  for (auto& c : connections_) c.Disconnect();
  // A duplicate also passes through here, so `instance` is cleared only by its owner; otherwise
  // destroying the duplicate would unregister the surviving manager.
  if (instance.get() == this) instance.Reset();
}

// Counted from the start of the routine, the steps fall at about 1, 2, 3, 4, 6 and 7 seconds. The
// ad-network client comes before the mediation service, and the revenue subscription comes last,
// after both analytics and mediation have been started. An unset `refer` entry skips its step but
// not its wait.
eng::Routine AdsManager::StartUpSequence() {
  co_await eng::WaitSeconds{1};
  svc::CatchAll([] { tp::OnFireBase(); });
  co_await eng::WaitSeconds{1};
  if (auto* admob = refer.admob.get()) admob->InitializeAdmob();
  co_await eng::WaitSeconds{1};
  InitializeMax();
  co_await eng::WaitSeconds{1};
  svc::CatchAll([] { tp::InitializeProgressionAnalytics(); });
  co_await eng::WaitSeconds{2};
  if (auto* big = refer.bigBanner.get()) big->RequestBanner();
  co_await eng::WaitSeconds{1};
  svc::CatchAll([] { tp::SubscribeProgressionToMediationRevenue(); });
}

void AdsManager::QueueOnMain(std::function<void(AdsManager&)> action) {
  eng::Handle<AdsManager> self(this);
  if (auto* d = dispatcher_.get())
    d->port().Post([self, action] {
      if (auto* me = self.get()) action(*me);
    });
}

void AdsManager::InitializeMax() {
  if (ad_flags::MaxAdStop()) return;
  // The scene's identifiers are copied to the statics that later load, ready and show calls read,
  // so this must happen before any of those calls.
  InterstitialAdUnitId = InterstitialAdUnitId_Android;
  RewardedAdUnitId = RewardedAdUnitId_Android;
  eng::Handle<AdsManager> self(this);
  svc::CatchAll([&] {
    // Connected before InitializeSdk so that the signal cannot be missed, even if it fires during
    // that call.
    connections_.push_back(Max().sdkInitialized.Connect([self] {
      if (auto* me = self.get()) me->OnInitialized();
    }));
    Max().SetSdkKey(sdkKey);
    Max().InitializeSdk();
  });
}

void AdsManager::OnInitialized() {
  // The flag must be raised first: SetUpInterstitials and SetUpRewarded return at once while it is
  // false, and their first loads would never be requested.
  isMaxInitialized = true;
  svc::CatchAll([&] { SetUpInterstitials(); });
  svc::CatchAll([&] { SetUpBanner(); });
  svc::CatchAll([&] { SetUpMrec(); });
  svc::CatchAll([&] { SetUpRewarded(); });
}

// Failures and closes may come on the service's own thread: their handlers only queue, and
// the whole handling (counters, reloads, reports) runs on the main thread.
void AdsManager::SetUpInterstitials() {
  if (ad_flags::MaxAdStop() || !isMaxInitialized) return;
  eng::Handle<AdsManager> self(this);
  // The port is copied into the handlers, so a signal on another thread can post without touching
  // the manager; the Handle is looked up only inside the posted step.
  auto port = dispatcher_ ? dispatcher_->port() : ThreadDispatcher::Port();
  auto& ev = Max().interstitial;
  connections_.push_back(ev.loaded.Connect([self](const std::string&, const svc::MediationAdInfo&) {
    if (auto* me = self.get()) me->interRequestTime = 0;
  }));
  // Load and display failures share this handler, and therefore one retry counter.
  auto failed = [self, port] {
    port.Post([self] {
      if (auto* me = self.get()) me->OnInterstitialFailed();
    });
  };
  connections_.push_back(ev.loadFailed.Connect([failed](const std::string&, const svc::MediationErrorInfo&) { failed(); }));
  connections_.push_back(ev.hidden.Connect([self, port](const std::string&, const svc::MediationAdInfo&) {
    port.Post([self] {
      if (auto* me = self.get()) me->OnInterstitialHidden();
    });
  }));
  connections_.push_back(ev.displayFailed.Connect(
      [failed](const std::string&, const svc::MediationErrorInfo&, const svc::MediationAdInfo&) { failed(); }));
  connections_.push_back(ev.revenuePaid.Connect(ReportRevenue));
  connections_.push_back(ev.revenuePaid.Connect(AppMetricsRevenue("interstitial")));
  LoadInterstitial();
}

void AdsManager::OnInterstitialFailed() {
  // Starting from 0, failures one to three raise the counter to 3 and each schedules a reload
  // after 5 seconds; a fourth stops here. A successful load sets it back to 0, and explicit
  // requests can still load in the meantime.
  if (interRequestTime > 2) return;
  ++interRequestTime;
  if (object().activeInHierarchy()) StartRoutine(LoadAfterRealSeconds(5, true));
}

void AdsManager::OnInterstitialHidden() {
  // The next interstitial is requested half a second after the close. An inactive object skips the
  // reload, but the report below is still made.
  if (object().activeInHierarchy()) StartRoutine(LoadAfterRealSeconds(0.5f, true));
  if (tp::AppMetricsReporterExists()) svc::CatchAll([] { tp::AppMetricsReport("Ads", "Int", "Max"); });
}

eng::Routine AdsManager::LoadAfterRealSeconds(float seconds, bool interstitial) {
  co_await eng::WaitRealSeconds{seconds};
  // The load methods test the stop flag and the gate again, so a change during the wait is
  // respected.
  if (interstitial)
    LoadInterstitial();
  else
    LoadRewardedAd();
}

void AdsManager::SetUpBanner() {
  if (ad_flags::MaxAdStop()) return;
  eng::Handle<AdsManager> self(this);
  auto& ev = Max().banner;
  Max().CreateBanner(BannerAdUnitId, bannerPosition);
  Max().SetBannerBackgroundColor(BannerAdUnitId, eng::Color{0, 0, 0, 0});
  // The two banners take turns: a mediation load hides the ad-network banner before showing its
  // own, and a failed load brings the ad-network banner back.
  connections_.push_back(ev.loaded.Connect([self](const std::string&, const svc::MediationAdInfo&) {
    auto* me = self.get();
    if (!me) return;
    me->isBannerShowing = true;
    if (auto* admob = AdmobIntilization::_instance.get()) admob->bannerHide();
    me->ShowBanner();
  }));
  connections_.push_back(ev.loadFailed.Connect([self](const std::string&, const svc::MediationErrorInfo&) {
    auto* me = self.get();
    if (!me) return;
    me->isBannerShowing = false;
    if (auto* admob = AdmobIntilization::_instance.get()) admob->bannerShow();
  }));
  connections_.push_back(ev.revenuePaid.Connect(ReportRevenue));
  connections_.push_back(ev.revenuePaid.Connect(AppMetricsRevenue("banner")));
}

void AdsManager::SetUpMrec() {
  if (ad_flags::MaxAdStop()) return;
  eng::Handle<AdsManager> self(this);
  auto& ev = Max().mrec;
  Max().CreateMRec(MRecAdUnitId, svc::AdPosition::Center);
  connections_.push_back(ev.revenuePaid.Connect(ReportRevenue));
  connections_.push_back(ev.revenuePaid.Connect(AppMetricsRevenue("mrec")));
  // These handlers only record the result of the latest load; putting the MREC on screen is left
  // to the show methods.
  connections_.push_back(ev.loaded.Connect([self](const std::string&, const svc::MediationAdInfo&) {
    if (auto* me = self.get()) me->isMrecShowing = true;
  }));
  connections_.push_back(ev.loadFailed.Connect([self](const std::string&, const svc::MediationErrorInfo&) {
    if (auto* me = self.get()) me->isMrecShowing = false;
  }));
}

void AdsManager::SetUpRewarded() {
  if (ad_flags::MaxAdStop() || !isMaxInitialized) return;
  eng::Handle<AdsManager> self(this);
  auto port = dispatcher_ ? dispatcher_->port() : ThreadDispatcher::Port();
  auto& ev = Max().rewarded;
  connections_.push_back(ev.loaded.Connect([self](const std::string&, const svc::MediationAdInfo&) {
    if (auto* me = self.get()) me->rewardRequestTime = 0;
  }));
  connections_.push_back(ev.loadFailed.Connect([self, port](const std::string&, const svc::MediationErrorInfo&) {
    port.Post([self] {
      if (auto* me = self.get()) me->OnRewardedLoadFailed();
    });
  }));
  // Unlike the interstitial, the rewarded ad is reloaded without a delay once the posted step
  // runs.
  connections_.push_back(ev.hidden.Connect([self, port](const std::string&, const svc::MediationAdInfo&) {
    port.Post([self] {
      auto* me = self.get();
      if (!me) return;
      me->LoadRewardedAd();
      if (tp::AppMetricsReporterExists()) svc::CatchAll([] { tp::AppMetricsReport("Ads", "Rew", "Max"); });
    });
  }));
  // A display failure neither reloads nor tells anyone; the next request reloads.
  connections_.push_back(ev.displayFailed.Connect(
      [](const std::string&, const svc::MediationErrorInfo&, const svc::MediationAdInfo&) {}));
  connections_.push_back(
      ev.receivedReward.Connect([self](const std::string&, const svc::MediationReward&, const svc::MediationAdInfo&) {
        if (auto* me = self.get()) me->OnRewardedReceived();
      }));
  connections_.push_back(ev.revenuePaid.Connect(ReportRevenue));
  connections_.push_back(ev.revenuePaid.Connect(AppMetricsRevenue("rewarded")));
  LoadRewardedAd();
}

void AdsManager::OnRewardedLoadFailed() {
  // Same limit as for interstitials, three delayed reloads, but with a separate counter, so
  // failures of one format do not use up the other's retries.
  if (rewardRequestTime > 2) return;
  ++rewardRequestTime;
  if (object().activeInHierarchy()) StartRoutine(LoadAfterRealSeconds(5, false));
}

// The reload and the pacer's timer reset come before the pending callback, so game code run by the
// callback already finds both done. An empty callback is skipped.
void AdsManager::OnRewardedReceived() {
  rewardRequestTime = 0;
  LoadRewardedAd();
  if (auto* pacer = AdCaller::_inst.get()) pacer->resetTimer();
  if (_rewarded) _rewarded();
}

void AdsManager::MuteAudio() {
  if (ad_flags::MaxAdStop()) return;
  // A missing "Audio" setting counts as 1, sound on; only a stored 0 mutes. Both load methods call
  // this first, so a changed setting reaches the client with the next load made through them.
  bool muted = engine().settings().GetInt("Audio", 1) == 0;
  svc::CatchAll([&] { Max().SetMuted(muted); });
}

void AdsManager::LoadInterstitial() {
  if (ad_flags::MaxAdStop() || !isMaxInitialized || !PrivacyGate::Of(engine()).open()) return;
  MuteAudio();
  svc::CatchAll([&] { Max().LoadInterstitial(InterstitialAdUnitId); });
}

void AdsManager::LoadRewardedAd() {
  // isMaxInitialized is not tested here: the calls within this class all come after
  // initialization, and a new caller has to keep to that.
  if (ad_flags::MaxAdStop() || !PrivacyGate::Of(engine()).open()) return;
  MuteAudio();
  svc::CatchAll([&] { Max().LoadRewardedAd(RewardedAdUnitId); });
}

void AdsManager::RequestInter() {
  if (ad_flags::MaxAdStop() || !isMaxInitialized || !PrivacyGate::Of(engine()).open()) return;
  svc::CatchAll([&] {
    // An ad that is already loaded is kept, so repeated requests do not start another load.
    if (!Max().IsInterstitialReady(InterstitialAdUnitId)) Max().LoadInterstitial(InterstitialAdUnitId);
  });
}

void AdsManager::RequestVideo() {
  if (ad_flags::MaxAdStop() || !isMaxInitialized || !PrivacyGate::Of(engine()).open()) return;
  svc::CatchAll([&] {
    if (!Max().IsRewardedAdReady(RewardedAdUnitId)) Max().LoadRewardedAd(RewardedAdUnitId);
  });
}

bool AdsManager::IsVideoLoaded() {
  bool ready = false;
  // The flag is tested first, so the client is not asked before it is initialized and the answer
  // is then false.
  svc::CatchAll([&] { ready = isMaxInitialized && Max().IsRewardedAdReady(RewardedAdUnitId); });
  return ready;
}

void AdsManager::ShowMaxInterstitial() {
  if (ad_flags::MaxAdStop()) return;
  svc::CatchAll([&] { Max().ShowInterstitial(InterstitialAdUnitId, "", ""); });
}

void AdsManager::ShowInterstitial() {
  svc::CatchAll([&] {
    auto* admob = AdmobIntilization::_instance.get();
    if (isMaxInitialized && Max().IsInterstitialReady(InterstitialAdUnitId) && !ad_flags::MaxAdStop()) {
      if (admob) admob->isPausedDuetoAd = true;
      ShowMaxInterstitial();
      return;
    }
    // With no mediation ad ready, a reload is started for a later request and the ad-network
    // client is tried now. If that has nothing either, it is only asked to load, and this request
    // shows no ad.
    LoadInterstitial();
    if (!admob) return;
    if (admob->HasAdmobInterstialAvaible()) {
      admob->isPausedDuetoAd = true;
      admob->ShowInterstialAd();
    } else {
      admob->RequestInterstitial();
    }
  });
}

void AdsManager::ShowRewardedAd() {
  if (!isMaxInitialized) return;
  svc::CatchAll([&] {
    auto* admob = AdmobIntilization::_instance.get();
    if (!Max().IsRewardedAdReady(RewardedAdUnitId) || ad_flags::MaxAdStopNonzero()) {
      LoadRewardedAd();
      if (admob) {
        admob->ShowRewardAd();
        admob->isPausedDuetoAd = true;
      }
      return;
    }
    if (admob) admob->isPausedDuetoAd = true;
    Max().ShowRewardedAd(RewardedAdUnitId, "", "");
  });
}

void AdsManager::ShowBanner() {
  if (ad_flags::MaxAdStop()) return;
  svc::CatchAll([&] { Max().ShowBanner(BannerAdUnitId); });
}

void AdsManager::HideBanner() {
  if (ad_flags::MaxAdStop()) return;
  svc::CatchAll([&] { Max().HideBanner(BannerAdUnitId); });
}

void AdsManager::ShowMRECBanner() {
  if (ad_flags::MaxAdStop()) return;
  svc::CatchAll([&] { Max().ShowMRec(MRecAdUnitId); });
}

void AdsManager::HideMRECBanner() {
  if (ad_flags::MaxAdStop()) return;
  svc::CatchAll([&] { Max().HideMRec(MRecAdUnitId); });
}

void AdsManager::ShowMRECBannerPosition(svc::AdPosition position) {
  svc::CatchAll([&] {
    // The position is an argument of creation, so the MREC is created again under the same unit
    // before it is shown.
    Max().CreateMRec(MRecAdUnitId, position);
    Max().ShowMRec(MRecAdUnitId);
  });
}

void AdsManager::SelfDestroy() {
  // Unregistering here means callers find no manager from this point on, whenever OnDestroyed
  // runs.
  if (instance.get() == this) instance.Reset();
  engine().Destroy(object());
}

void AdsManager::RequestRewarded(Rewarded reward) {
  auto* manager = instance.get();
  // Stored before any ad is asked for, so it is in place when the reward arrives; a newer request
  // replaces the callback of an earlier one.
  if (manager) manager->_rewarded = std::move(reward);
  auto* e = eng::Engine::Current();
  // When the stop flag has kept InitializeMax from running, isMaxInitialized stays false and
  // ShowRewardedAd would return without an ad, so the ad-network client is asked directly.
  if (e && e->settings().GetInt("MaxAdStop", 0) != 0) {
    if (auto* admob = AdmobIntilization::_instance.get()) admob->ShowRewardAd();
  } else if (manager) {
    manager->ShowRewardedAd();
  }
}
