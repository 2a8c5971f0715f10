/*
 * Plays an ad network inside the game: it decides by dice whether ads load and show, puts them on
 * the ad screen, and reports back through the hub. Each load draws its outcome when it is
 * requested and delivers it after a drawn delay. A full-screen ad is created only when its load
 * fills, and can be shown once. Callbacks are queued with the hub rather than run inside the call,
 * and hold weak references, so one that comes due after its ad or the network has gone does
 * nothing. App state is derived from two causes, a covering ad and a paused app.
 */
#include "services/ads/SimulatedAdNetwork.h"

#include "engine/core/Engine.h"
#include "services/ServiceHub.h"

namespace svc {

namespace {

constexpr int kNoFill = 3;
constexpr int kNetworkError = 2;

// Any failed load on a reachable service reports "No fill", including those that the profile's
// failure mode brought about.
AdError LoadError(const ServiceProfile& p) {
  return p.unreachable ? AdError{kNetworkError, "Network error"} : AdError{kNoFill, "No fill"};
}

struct RevenueRange {
  int64_t lo, hi;
};

// Rough eCPMs of the formats, in micros per impression.
RevenueRange RevenueOf(const char* format) {
  // Made a string so that the comparisons below compare text and not pointers.
  std::string f = format;
  if (f == "banner") return {40, 400};
  if (f == "mrec") return {200, 1500};
  if (f == "rewarded") return {8000, 30000};
  if (f == "app_open") return {2000, 9000};
  // Interstitials land here, as does any format not named above. A micro is a millionth, so this
  // is 0.003 to 0.015 of a currency unit per impression.
  return {3000, 15000};
}

// A full-screen ad of the network: shown through the ad screen, closed by the player.
template <class Base>
class SimFullScreen : public Base, public std::enable_shared_from_this<SimFullScreen<Base>> {
 public:
  // The ad may outlive the network, so net_ is used only while alive_ has not expired.
  SimFullScreen(SimulatedAdNetwork& net, std::string format, std::string adUnitId, FullScreenKind kind)
      : net_(&net), alive_(net.alive()), format_(std::move(format)), adUnitId_(std::move(adUnitId)), kind_(kind) {}

  bool CanShowAd() const override {
    Check("CanShowAd");
    // Only the ad's own state counts here; a display failure is not rolled until the ad is shown.
    return !destroyed_ && !used_;
  }
  void Destroy() override {
    Check("Destroy");
    destroyed_ = true;
  }

 protected:
  void Check(const char* op) const {
    // Once the network is gone there is no profile left to ask, so the call passes without
    // throwing.
    if (!alive_.expired()) net_->Check(op);
  }
  void ShowAd(std::function<void(const Reward&)> onEarned) {
    Check("Show");
    if (alive_.expired()) return;
    auto& hub = net_->hub();
    // The callbacks below hold the ad weakly, so the game must keep its pointer until the ad has
    // closed; otherwise neither the close nor a reward not yet earned is reported.
    std::weak_ptr<SimFullScreen> weak = this->weak_from_this();
    hub.Record(SimulatedAdNetwork::kService, "show", {{"format", format_}, {"ad_unit", adUnitId_}});
    // A destroyed or used ad fails without a draw, so it does not shift the later rolls.
    bool fails = destroyed_ || used_ || net_->dice().NextDisplayFails();
    // Set even when the show fails: each ad gets one attempt, and a second one ends in the failed
    // callback.
    used_ = true;
    FullScreenAdSpec spec;
    spec.kind = kind_;
    spec.service = "Ad network";
    spec.adUnitId = adUnitId_;
    const auto& p = net_->profile();
    // A rewarded ad can be closed from the start, at the cost of the reward if the countdown is
    // still running.
    spec.closeAfter = kind_ == FullScreenKind::Rewarded ? 0 : p.interstitialCloseAfter;
    spec.rewardAfter = kind_ == FullScreenKind::Rewarded ? p.rewardedSeconds : 0;
    if (onEarned)
      spec.onReward = [weak, &hub, onEarned] {
        if (!weak.lock()) return;
        hub.Record(SimulatedAdNetwork::kService, "reward", {{"format", "rewarded"}});
        // Once queued, the reward no longer depends on the ad being alive.
        hub.After(0, DeliverOn::Main, [onEarned] { onEarned(Reward{}); });
      };
    spec.onClosed = [weak, &hub] {
      auto ad = weak.lock();
      if (!ad) return;
      hub.Record(SimulatedAdNetwork::kService, "closed", {{"format", ad->format_}});
      hub.After(0, DeliverOn::Main, [weak] {
        if (auto a = weak.lock(); a && a->OnAdFullScreenContentClosed) a->OnAdFullScreenContentClosed();
      });
    };
    // When the roll has failed, the screen is not asked at all. Otherwise the screen itself
    // refuses if another full-screen ad is up, and the game gets the same error for both.
    if (fails || !hub.screen().Show(std::move(spec))) {
      hub.After(0, DeliverOn::Main, [weak] {
        if (auto a = weak.lock(); a && a->OnAdFullScreenContentFailed) a->OnAdFullScreenContentFailed({1, "Ad failed to show"});
      });
      return;
    }
    auto range = RevenueOf(format_.c_str());
    // Drawn only for an ad that really shows, and now rather than in the callback, so the order of
    // draws follows the order of calls.
    AdValue value{net_->dice().RevenueMicros(range.lo, range.hi), "USD", 1};
    hub.After(0, DeliverOn::Main, [weak, &hub, value] {
      auto a = weak.lock();
      if (!a) return;
      // Opened comes before paid, and both arrive after Show has returned.
      if (a->OnAdFullScreenContentOpened) a->OnAdFullScreenContentOpened();
      hub.Record(SimulatedAdNetwork::kService, "paid",
                 {{"format", a->format_}, {"ad_unit", a->adUnitId_}, {"value_micros", value.valueMicros},
                  {"currency", value.currencyCode}});
      if (a->OnAdPaid) a->OnAdPaid(value);
    });
  }

  SimulatedAdNetwork* net_;
  std::weak_ptr<bool> alive_;
  std::string format_, adUnitId_;
  FullScreenKind kind_;
  bool destroyed_ = false;
  bool used_ = false;
};

class SimInterstitial : public SimFullScreen<NetworkInterstitialAd> {
 public:
  SimInterstitial(SimulatedAdNetwork& net, std::string adUnitId)
      : SimFullScreen(net, "interstitial", std::move(adUnitId), FullScreenKind::Interstitial) {}
  void Show() override { ShowAd({}); }
};

class SimRewarded : public SimFullScreen<NetworkRewardedAd> {
 public:
  SimRewarded(SimulatedAdNetwork& net, std::string adUnitId)
      : SimFullScreen(net, "rewarded", std::move(adUnitId), FullScreenKind::Rewarded) {}
  void Show(std::function<void(const Reward&)> onEarned) override {
    // An empty callback becomes one that does nothing, because ShowAd sets up the reward step,
    // with its record, only for a callback that is not empty.
    ShowAd(onEarned ? std::move(onEarned) : [](const Reward&) {});
  }
};

class SimAppOpen : public SimFullScreen<NetworkAppOpenAd> {
 public:
  SimAppOpen(SimulatedAdNetwork& net, std::string adUnitId)
      : SimFullScreen(net, "app_open", std::move(adUnitId), FullScreenKind::AppOpen) {}
  void Show() override { ShowAd({}); }
};

class SimBannerView : public NetworkBannerView, public std::enable_shared_from_this<SimBannerView> {
 public:
  SimBannerView(SimulatedAdNetwork& net, std::string adUnitId, AdSize size, AdPosition position)
      : net_(&net), alive_(net.alive()), adUnitId_(std::move(adUnitId)) {
    BannerSlot s;
    s.service = "Ad network";
    s.adUnitId = adUnitId_;
    s.size = size;
    s.position = position;
    // The screen keeps only a weak pointer, so the banner leaves the screen when this view is
    // freed.
    slot_ = net.hub().screen().AddBanner(s);
  }

  void LoadAd() override {
    Check("LoadAd");
    if (alive_.expired() || destroyed_) return;
    auto& hub = net_->hub();
    std::string format = Format();
    hub.Record(SimulatedAdNetwork::kService, "load", {{"format", format}, {"ad_unit", adUnitId_}});
    // Outcome, revenue and delay are drawn in this order for each load, filled or not, so a failed
    // load uses up a revenue draw too.
    bool fills = net_->dice().NextLoadFills(format);
    auto range = RevenueOf(format.c_str());
    AdValue value{net_->dice().RevenueMicros(range.lo, range.hi), "USD", 1};
    // This needs the view to be owned by a shared_ptr, as CreateBannerView makes it.
    std::weak_ptr<SimBannerView> weak = shared_from_this();
    AdError error = LoadError(net_->profile());
    hub.After(net_->dice().NextLoadSeconds(), DeliverOn::Main, [weak, fills, value, error, &hub, format] {
      auto v = weak.lock();
      // Destroy cannot recall a load under way, so its result is dropped here.
      if (!v || v->destroyed_) return;
      // A failed reload also empties a strip that was showing an ad.
      v->slot_->loaded = fills;
      if (!fills) {
        if (v->OnBannerAdLoadFailed) v->OnBannerAdLoadFailed(error);
        return;
      }
      if (v->OnBannerAdLoaded) v->OnBannerAdLoaded();
      // Checked after the loaded callback, so a handler that hides the banner also prevents the
      // payment.
      if (!v->slot_->shown || hub.screen().covered()) return;  // an unseen banner earns nothing
      hub.Record(SimulatedAdNetwork::kService, "paid",
                 {{"format", format}, {"ad_unit", v->adUnitId_}, {"value_micros", value.valueMicros},
                  {"currency", value.currencyCode}});
      if (v->OnAdPaid) v->OnAdPaid(value);
    });
  }
  void Show() override {
    Check("Show");
    // A destroyed view stays hidden, whatever is called later.
    if (!destroyed_) slot_->shown = true;
  }
  void Hide() override {
    Check("Hide");
    slot_->shown = false;
  }
  void SetPosition(AdPosition position) override {
    Check("SetPosition");
    slot_->position = position;
  }
  void Destroy() override {
    Check("Destroy");
    destroyed_ = true;
    slot_->loaded = slot_->shown = false;
  }
  bool loaded() const override { return slot_->loaded; }
  bool hidden() const override { return !slot_->shown; }

 private:
  void Check(const char* op) const {
    if (!alive_.expired()) net_->Check(op);
  }
  // Anything taller than 50 points counts as "mrec", so 300 by 250 does and 320 by 50 is a
  // "banner". The name selects both the scripted fills and the revenue range.
  std::string Format() const { return slot_->size.height > AdSize::Banner().height ? "mrec" : "banner"; }

  SimulatedAdNetwork* net_;
  std::weak_ptr<bool> alive_;
  std::string adUnitId_;
  std::shared_ptr<BannerSlot> slot_;
  bool destroyed_ = false;
};

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(ServiceHub& hub, const ServiceProfile& profile)
    : hub_(hub), profile_(profile), dice_(profile, 1) {
  // The signal says true for foreground, while SetAway wants true for away, hence the negation.
  foreground_ = hub.screen().foregroundChanged().Connect([this](bool fg) { SetAway(kCoveredByAd, !fg); });
  // Away is the phone's background: the app paused (minimised, hidden, in the background) or
  // covered by a full-screen ad. Focus moving to another window leaves the game on screen and
  // is no return from the background.
  platformPause_ = hub.engine().platform().applicationPause.Connect([this](bool paused) { SetAway(kPaused, paused); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // Both handlers capture this, so they must be cut before the object goes.
  foreground_.Disconnect();
  platformPause_.Disconnect();
}

// Keeps each reason as a bit and reports only the change between none and some. If the app is
// paused while an ad covers it, no second Background goes out, and Foreground waits until both
// reasons are cleared.
void SimulatedAdNetwork::SetAway(Away reason, bool away) {
  const bool wasAway = away_ != 0;
  away_ = away ? (away_ | reason) : (away_ & ~static_cast<unsigned>(reason));
  if (wasAway != (away_ != 0)) AppStateChanged(away_ ? AppState::Background : AppState::Foreground);
}

void SimulatedAdNetwork::Check(const char* operation) const {
  // Callers run this before they record, draw or queue anything, so a throwing call leaves no
  // trace behind.
  if (profile_.throws) throw ServiceError(std::string("ad network: ") + operation + " failed (broken client)");
}

void SimulatedAdNetwork::AppStateChanged(AppState state) {
  std::weak_ptr<bool> alive = alive_;
  hub_.After(0, DeliverOn::Main, [this, alive, state] {
    // The listener is looked up on delivery, so one replaced or removed in the meantime is no
    // longer called.
    if (!alive.expired() && appState_) appState_(state);
  });
}

void SimulatedAdNetwork::SetiOSAppPauseOnBackground(bool) { Check("SetiOSAppPauseOnBackground"); }

void SimulatedAdNetwork::Initialize(std::function<void(const InitStatus&)> onComplete) {
  Check("Initialize");
  hub_.Record(kService, "initialize");
  // An unreachable network still completes after the usual delay, but with ready set to false.
  InitStatus status{!profile_.unreachable, profile_.unreachable ? "network unreachable" : "ready"};
  std::weak_ptr<bool> alive = alive_;
  // Real clients finish initialising on a thread of their own.
  hub_.After(profile_.initSeconds, DeliverOn::Worker, [alive, status, onComplete] {
    if (!alive.expired() && onComplete) onComplete(status);
  });
}

void SimulatedAdNetwork::SetAppStateListener(std::function<void(AppState)> listener) {
  Check("SetAppStateListener");
  // An empty listener unsubscribes, since delivery tests for it.
  appState_ = std::move(listener);
}

std::shared_ptr<NetworkBannerView> SimulatedAdNetwork::CreateBannerView(const std::string& adUnitId, AdSize size,
                                                                        AdPosition position) {
  Check("CreateBannerView");
  return std::make_shared<SimBannerView>(*this, adUnitId, size, position);
}

// Shared by the three full-screen formats: Ad is the interface the game sees and Sim the class
// built for it. The callback gets either an ad or an error, never both.
template <class Ad, class Sim>
void SimulatedAdNetwork::Load(const char* format, const std::string& adUnitId, LoadCallback<Ad> done) {
  Check("Load");
  hub_.Record(kService, "load", {{"format", format}, {"ad_unit", adUnitId}});
  // The outcome is drawn before the delay, and both even when done is empty, so a load without a
  // listener moves the dice just the same.
  bool fills = dice_.NextLoadFills(format);
  AdError error = LoadError(profile_);
  std::weak_ptr<bool> alive = alive_;
  hub_.After(dice_.NextLoadSeconds(), DeliverOn::Main, [this, alive, fills, error, adUnitId, done] {
    if (alive.expired() || !done) return;
    if (fills)
      done(std::make_shared<Sim>(*this, adUnitId), std::nullopt);
    else
      done(nullptr, error);
  });
}

void SimulatedAdNetwork::LoadInterstitial(const std::string& adUnitId, LoadCallback<NetworkInterstitialAd> done) {
  Load<NetworkInterstitialAd, SimInterstitial>("interstitial", adUnitId, std::move(done));
}

void SimulatedAdNetwork::LoadRewarded(const std::string& adUnitId, LoadCallback<NetworkRewardedAd> done) {
  Load<NetworkRewardedAd, SimRewarded>("rewarded", adUnitId, std::move(done));
}

void SimulatedAdNetwork::LoadAppOpen(const std::string& adUnitId, LoadCallback<NetworkAppOpenAd> done) {
  Load<NetworkAppOpenAd, SimAppOpen>("app_open", adUnitId, std::move(done));
}

}  // namespace svc
