/*
 * Decides the outcome of an ad request when the call is made, from the profile and the dice, and
 * delivers it later as an event posted through the hub. A full-screen ad goes through a per-unit
 * state: a load marks it ready, and a show spends that readiness, whether or not the ad appears.
 * Banners and MRECs share one path in which a load schedules a refresh and the refresh starts the
 * next load, for as long as their slot lives. Posted callbacks hold a weak reference to alive_ and
 * do nothing once this object is gone, which is what makes their raw pointers to member maps and
 * events usable.
 */
#include "services/ads/SimulatedMediation.h"

#include "engine/core/Engine.h"
#include "services/ServiceHub.h"

namespace svc {

namespace {

// A failed load reports kNoNetwork when the profile is unreachable and kNoFill otherwise,
// including when the load came before initialisation had finished.
constexpr int kNoFill = 204;
constexpr int kNoNetwork = -1009;
constexpr int kDisplayFailed = -4205;

// The networks the mediation service picks among, for the impression data.
constexpr const char* kNetworks[] = {"AppLovin", "Google AdMob", "Unity Ads", "Mintegral"};

}  // namespace

SimulatedMediation::SimulatedMediation(ServiceHub& hub, const ServiceProfile& profile)
    : hub_(hub), profile_(profile), dice_(profile, 2) {}

void SimulatedMediation::Check(const char* operation) const {
  // Runs ahead of any state change in its callers, so a call that throws leaves flags, maps and
  // dice as they were.
  if (profile_.throws) throw ServiceError(std::string("mediation: ") + operation + " failed (broken client)");
}

MediationAdInfo SimulatedMediation::Info(const std::string& format, const std::string& adUnitId) {
  MediationAdInfo info;
  info.adUnitIdentifier = adUnitId;
  info.adFormat = format;
  // The bounds are indexes into kNetworks, so they have to change together with that list.
  info.networkName = kNetworks[dice_.RevenueMicros(0, 3)];
  // Ranges are in micros, and the default pair serves "INTER". A draw of 3000 becomes 0.003 and
  // 15000 becomes 0.015 after the division by 1e6; a banner stays between 0.00004 and 0.0004.
  int64_t lo = 3000, hi = 15000;
  if (format == "REWARDED") lo = 8000, hi = 30000;
  if (format == "BANNER") lo = 40, hi = 400;
  if (format == "MREC") lo = 200, hi = 1500;
  info.revenue = static_cast<double>(dice_.RevenueMicros(lo, hi)) / 1e6;
  return info;
}

void SimulatedMediation::SetSdkKey(const std::string& key) {
  Check("SetSdkKey");
  // Only whether a key was given is kept. A missing key shows up in the record but does not stop
  // initialisation.
  keySet_ = !key.empty();
}

void SimulatedMediation::InitializeSdk() {
  Check("InitializeSdk");
  // A repeated call, during or after initialisation, is dropped, so sdkInitialized is emitted at
  // most once.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  // The key is a credential: the log says only whether one was given.
  hub_.Record(kService, "initialize", {{"sdk_key_set", keySet_}});
  std::weak_ptr<bool> alive = alive_;
  hub_.After(profile_.initSeconds, DeliverOn::Main, [this, alive] {
    if (alive.expired()) return;
    // Both flags change before the event goes out, so a handler that loads an ad straight away
    // already counts as initialised and can get a fill.
    initialized_ = true;
    initializing_ = false;
    sdkInitialized.Emit();
  });
}

bool SimulatedMediation::IsInitialized() const {
  Check("IsInitialized");
  return initialized_;
}

void SimulatedMediation::SetMuted(bool muted) {
  Check("SetMuted");
  muted_ = muted;
}

bool SimulatedMediation::IsMuted() const { return muted_; }

void SimulatedMediation::LoadFullScreen(const char* format, const std::string& adUnitId, MediationAdEvents& events,
                                        std::map<std::string, FullScreenState>& states) {
  Check("Load");
  auto& st = states[adUnitId];
  if (st.loading || st.ready) return;  // the real client ignores a load while one is pending or ready
  st.loading = true;
  hub_.Record(kService, "load", {{"format", format}, {"ad_unit", adUnitId}});
  // Before initialisation the load is bound to fail, and the short circuit leaves the fill dice
  // undrawn.
  bool fills = initialized_ && dice_.NextLoadFills(format);
  MediationAdInfo info = Info(format, adUnitId);
  MediationErrorInfo error = profile_.unreachable ? MediationErrorInfo{kNoNetwork, "No network"}
                                                  : MediationErrorInfo{kNoFill, "No fill"};
  std::weak_ptr<bool> alive = alive_;
  // The callback outlives this call, so it takes pointers to the member map and events and looks
  // the unit up again by its id.
  auto* statesPtr = &states;
  auto* ev = &events;
  hub_.After(dice_.NextLoadSeconds(), fills ? DeliverOn::Main : DeliverOn::Worker,
             [alive, statesPtr, ev, adUnitId, fills, info, error] {
               if (alive.expired()) return;
               auto& s = (*statesPtr)[adUnitId];
               // The state is settled before either event is emitted. A handler of loadFailed can
               // therefore request the same unit again at once without being turned away as still
               // loading.
               s.loading = false;
               s.ready = fills;
               s.info = info;
               if (fills)
                 ev->loaded.Emit(adUnitId, info);
               else
                 ev->loadFailed.Emit(adUnitId, error);
             });
}

void SimulatedMediation::ShowFullScreen(FullScreenKind kind, const std::string& adUnitId, MediationAdEvents& events,
                                        std::map<std::string, FullScreenState>& states) {
  Check("Show");
  // A unit that was never loaded gets a fresh entry here with ready false, so showing it ends in
  // displayFailed.
  auto& st = states[adUnitId];
  const char* format = kind == FullScreenKind::Rewarded ? "REWARDED" : "INTER";
  hub_.Record(kService, "show", {{"format", format}, {"ad_unit", adUnitId}});
  std::weak_ptr<bool> alive = alive_;
  auto* ev = &events;
  // Copied now so that reward, close and paid events describe the ad being shown, even if a new
  // load replaces the stored info meanwhile.
  MediationAdInfo info = st.info;
  bool fails = !st.ready || dice_.NextDisplayFails();
  // Spent even when the display fails, so the game has to load again before another show can
  // succeed.
  st.ready = false;
  FullScreenAdSpec spec;
  spec.kind = kind;
  spec.service = "Mediation";
  spec.adUnitId = adUnitId;
  spec.closeAfter = kind == FullScreenKind::Rewarded ? 0 : profile_.interstitialCloseAfter;
  spec.rewardAfter = kind == FullScreenKind::Rewarded ? profile_.rewardedSeconds : 0;
  auto& hub = hub_;
  // Interstitials leave onReward unset. The reward is posted to the main thread while the close
  // below goes to the worker, so handlers on the two sides run on different threads.
  if (kind == FullScreenKind::Rewarded)
    spec.onReward = [alive, ev, adUnitId, info, &hub] {
      if (alive.expired()) return;
      hub.Record(kService, "reward", {{"format", "REWARDED"}, {"ad_unit", adUnitId}});
      hub.After(0, DeliverOn::Main, [alive, ev, adUnitId, info] {
        if (!alive.expired()) ev->receivedReward.Emit(adUnitId, MediationReward{}, info);
      });
    };
  spec.onClosed = [alive, ev, adUnitId, info, &hub, format] {
    if (alive.expired()) return;
    hub.Record(kService, "closed", {{"format", format}, {"ad_unit", adUnitId}});
    hub.After(0, DeliverOn::Worker, [alive, ev, adUnitId, info] {
      if (!alive.expired()) ev->hidden.Emit(adUnitId, info);
    });
  };
  // A failure already decided skips the screen entirely, and a screen that refuses the ad ends the
  // same way: one displayFailed event and no paid event.
  if (fails || !hub_.screen().Show(std::move(spec))) {
    hub_.After(0, DeliverOn::Worker, [alive, ev, adUnitId, info] {
      if (!alive.expired()) ev->displayFailed.Emit(adUnitId, MediationErrorInfo{kDisplayFailed, "Failed to display"}, info);
    });
    return;
  }
  // Reached only when the screen accepted the ad, so revenue is reported for displayed ads alone,
  // and without waiting for the close.
  hub_.After(0, DeliverOn::Main, [alive, ev, adUnitId, info, &hub] {
    if (alive.expired()) return;
    hub.Record(kService, "paid",
               {{"format", info.adFormat}, {"ad_unit", adUnitId}, {"network", info.networkName}, {"revenue", info.revenue}});
    ev->revenuePaid.Emit(adUnitId, info);
  });
}

void SimulatedMediation::LoadInterstitial(const std::string& adUnitId) {
  LoadFullScreen("INTER", adUnitId, interstitial, interstitials_);
}

bool SimulatedMediation::IsInterstitialReady(const std::string& adUnitId) const {
  Check("IsInterstitialReady");
  // Uses find because operator[] would insert an entry, which a const query cannot do; an unknown
  // unit simply reads as not ready.
  auto it = interstitials_.find(adUnitId);
  return it != interstitials_.end() && it->second.ready;
}

// Placement and custom data are accepted for the interface and ignored.
void SimulatedMediation::ShowInterstitial(const std::string& adUnitId, const std::string&, const std::string&) {
  ShowFullScreen(FullScreenKind::Interstitial, adUnitId, interstitial, interstitials_);
}

void SimulatedMediation::LoadRewardedAd(const std::string& adUnitId) {
  LoadFullScreen("REWARDED", adUnitId, rewarded, rewardeds_);
}

bool SimulatedMediation::IsRewardedAdReady(const std::string& adUnitId) const {
  Check("IsRewardedAdReady");
  auto it = rewardeds_.find(adUnitId);
  return it != rewardeds_.end() && it->second.ready;
}

void SimulatedMediation::ShowRewardedAd(const std::string& adUnitId, const std::string&, const std::string&) {
  ShowFullScreen(FullScreenKind::Rewarded, adUnitId, rewarded, rewardeds_);
}

void SimulatedMediation::CreateStrip(const char* format, const std::string& adUnitId, AdPosition position, AdSize size,
                                     MediationAdEvents& events,
                                     std::map<std::string, std::shared_ptr<BannerSlot>>& slots) {
  // Creating a unit again replaces its slot in the map, so the previous one is first marked as
  // having nothing loaded.
  if (auto it = slots.find(adUnitId); it != slots.end()) it->second->loaded = false;
  BannerSlot s;
  s.service = "Mediation";
  s.adUnitId = adUnitId;
  s.size = size;
  s.position = position;
  s.shown = false;  // hidden until the game shows it
  auto slot = hub_.screen().AddBanner(s);
  slots[adUnitId] = slot;
  hub_.Record(kService, "create", {{"format", format}, {"ad_unit", adUnitId}});
  LoadStrip(format, adUnitId, &events, slot);
}

// Format and unit id are taken by value because they travel on through delayed callbacks, long
// after the original caller's strings may be gone.
void SimulatedMediation::LoadStrip(std::string format, std::string adUnitId, MediationAdEvents* events,
                                   std::shared_ptr<BannerSlot> slot) {
  hub_.Record(kService, "load", {{"format", format}, {"ad_unit", adUnitId}});
  // A strip created before initialisation fails this load but still refreshes, so a later round
  // can fill it.
  bool fills = initialized_ && dice_.NextLoadFills(format);
  MediationAdInfo info = Info(format, adUnitId);
  MediationErrorInfo error = profile_.unreachable ? MediationErrorInfo{kNoNetwork, "No network"}
                                                  : MediationErrorInfo{kNoFill, "No fill"};
  std::weak_ptr<bool> alive = alive_;
  // Held weakly so that a pending load does not keep a replaced slot alive.
  std::weak_ptr<BannerSlot> weakSlot = slot;
  auto& hub = hub_;
  // Banner answers come on the main thread: the game's banner handlers switch views directly.
  hub_.After(dice_.NextLoadSeconds(), DeliverOn::Main,
             [this, alive, weakSlot, events, format, adUnitId, fills, info, error, &hub] {
               auto s = weakSlot.lock();
               if (alive.expired() || !s) return;
               // A failed refresh also clears an ad that was loaded before.
               s->loaded = fills;
               if (fills) {
                 events->loaded.Emit(adUnitId, info);
                 // Visibility counts at the moment the load completes: a strip filled while hidden
                 // and shown later earns nothing until its next refresh.
                 if (s->shown && !hub.screen().covered()) {  // an unseen banner earns nothing
                   hub.Record(kService, "paid", {{"format", format}, {"ad_unit", adUnitId},
                                                 {"network", info.networkName}, {"revenue", info.revenue}});
                   events->revenuePaid.Emit(adUnitId, info);
                 }
               } else {
                 events->loadFailed.Emit(adUnitId, error);
               }
               // Created banners refresh themselves, but not while covered.
               RefreshLater(profile_.bannerRefreshSeconds, format, adUnitId, events, weakSlot);
             });
}

void SimulatedMediation::RefreshLater(float seconds, std::string format, std::string adUnitId,
                                      MediationAdEvents* events, std::weak_ptr<BannerSlot> slot) {
  std::weak_ptr<bool> alive = alive_;
  // If the screen is covered when the refresh falls due, no load is made and the check repeats
  // every half second. With a cover that lasts 1.2 s longer, the checks at 0.5 and 1.0 s wait and
  // the one at 1.5 s loads. The chain ends when the slot is gone.
  hub_.After(seconds, DeliverOn::Main, [this, alive, slot, events, format, adUnitId] {
    auto s = slot.lock();
    if (!s || alive.expired()) return;
    if (hub_.screen().covered()) RefreshLater(kCoveredRecheckSeconds, format, adUnitId, events, slot);
    else LoadStrip(format, adUnitId, events, s);
  });
}

void SimulatedMediation::SetStripShown(std::map<std::string, std::shared_ptr<BannerSlot>>& slots,
                                       const std::string& adUnitId, bool shown) {
  auto it = slots.find(adUnitId);
  // Showing or hiding a unit that was not created does nothing and is not remembered, so create
  // has to come first.
  if (it == slots.end()) return;
  // Only a real change is recorded. The format is told by the map's address, so any map other than
  // banners_ is recorded as "MREC".
  if (it->second->shown != shown)
    hub_.Record(kService, shown ? "show" : "hide", {{"format", &slots == &banners_ ? "BANNER" : "MREC"}, {"ad_unit", adUnitId}});
  it->second->shown = shown;
}

void SimulatedMediation::CreateBanner(const std::string& adUnitId, AdPosition position) {
  Check("CreateBanner");
  CreateStrip("BANNER", adUnitId, position, AdSize::Banner(), banner, banners_);
}

// The colour is ignored; the call can only throw.
void SimulatedMediation::SetBannerBackgroundColor(const std::string&, eng::Color) { Check("SetBannerBackgroundColor"); }

void SimulatedMediation::ShowBanner(const std::string& adUnitId) {
  Check("ShowBanner");
  SetStripShown(banners_, adUnitId, true);
}

void SimulatedMediation::HideBanner(const std::string& adUnitId) {
  Check("HideBanner");
  SetStripShown(banners_, adUnitId, false);
}

void SimulatedMediation::CreateMRec(const std::string& adUnitId, AdPosition position) {
  Check("CreateMRec");
  CreateStrip("MREC", adUnitId, position, AdSize::MediumRectangle(), mrec, mrecs_);
}

void SimulatedMediation::ShowMRec(const std::string& adUnitId) {
  Check("ShowMRec");
  SetStripShown(mrecs_, adUnitId, true);
}

void SimulatedMediation::HideMRec(const std::string& adUnitId) {
  Check("HideMRec");
  SetStripShown(mrecs_, adUnitId, false);
}

}  // namespace svc
