#pragma once
// What the ad services have on screen: at most one full-screen ad (interstitial, rewarded
// or app-open) and any number of banner strips. The simulated clients put ads here; the
// desktop player paints them and routes presses to them; the autoplayer closes them as a
// player would. A full-screen ad pauses the game under it (a pause hold of its own, "full-
// screen ad") until it closes, and the app goes to the background while it shows, as on a
// phone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/PauseHolds.h"
#include "engine/core/Signal.h"
#include "services/ads/AdTypes.h"

namespace eng {
class Engine;
}

namespace svc {

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

struct FullScreenAdSpec {
  FullScreenKind kind = FullScreenKind::Interstitial;
  std::string service;   // which stand-in shows it, for the "Ad" tag
  std::string adUnitId;
  float closeAfter = 3;  // real seconds before the close button shows (rewarded: from the start)
  float rewardAfter = 0; // rewarded: the countdown; watching it out earns the reward
  std::function<void()> onReward;  // rewarded only, once, when the countdown ends
  std::function<void()> onClosed;  // once, when the player closes it
};

// A banner or medium rectangle the service has placed.
struct BannerSlot {
  std::string service;
  std::string adUnitId;
  AdSize size;
  AdPosition position = AdPosition::Bottom;
  bool loaded = false;  // an ad is in it
  bool shown = true;    // not hidden by the game
  bool visible() const { return loaded && shown; }
};

class AdScreen {
 public:
  explicit AdScreen(eng::Engine& engine) : engine_(engine) {}

  // --- Full-screen ads ---
  // False when one is already showing (the new one is not shown).
  bool Show(FullScreenAdSpec spec);
  bool fullScreenShowing() const { return current_.has_value(); }
  const FullScreenAdSpec* fullScreen() const { return current_ ? &current_->spec : nullptr; }
  bool CanClose() const;
  float SecondsUntilClose() const;
  // Rewarded: seconds of the countdown left (0 once earned).
  float RewardSecondsLeft() const;
  bool rewardEarned() const { return current_ && current_->rewarded; }
  // The player's press on the close button; false when there is none yet.
  bool PressClose();
  // Called each frame by the hub: ends a rewarded countdown.
  void Tick();
  int fullScreenAdsShown() const { return shownCount_; }
  // Raised on the main thread when a full-screen ad takes the screen (false) and gives it back (true).
  eng::Signal<bool>& foregroundChanged() { return foregroundChanged_; }

  // --- Banners ---
  std::shared_ptr<BannerSlot> AddBanner(BannerSlot slot);
  // The visible strips and rectangles, oldest first; none while a full-screen screen covers
  // the game (a full-screen ad, the consent form): no one can see them then.
  std::vector<std::shared_ptr<const BannerSlot>> VisibleBanners() const;
  // Height in ad points of the placed standard banners at the bottom (or top) of the screen;
  // kept while they are covered, so the game's layout does not jump under a full-screen ad;
  // and at least the strip the game reserved for that edge.
  int BannerInset(AdPosition edge) const;
  // The game plans a standard banner at `edge`: its strip is kept from now on, shown or not,
  // so the game's picture does not shrink and shift when the banner arrives (0: none kept).
  void ReserveBannerStrip(AdPosition edge, int height);
  // A full-screen ad or another full-screen screen is over the game: banners are not drawn,
  // not refreshed and earn no impressions.
  bool covered() const { return current_.has_value() || screensOver_ > 0; }
  // Another full-screen screen (the consent form) goes over the game, or goes.
  void ScreenOver(bool over) { screensOver_ += over ? 1 : (screensOver_ > 0 ? -1 : 0); }

 private:
  struct Current {
    FullScreenAdSpec spec;
    double shownAt = 0;
    bool rewarded = false;
    eng::PauseHold pause;
  };
  double now() const;

  eng::Engine& engine_;
  std::optional<Current> current_;
  int shownCount_ = 0;
  eng::Signal<bool> foregroundChanged_;
  std::vector<std::weak_ptr<BannerSlot>> banners_;
  int screensOver_ = 0;
  int reservedBottom_ = 0;
  int reservedTop_ = 0;
};

}  // namespace svc
