/*
 * Holds the one full-screen ad and the banner slots, and works out from the engine's real time
 * what may be closed or earned. Show starts the clock and pauses the game, Tick pays the reward,
 * and PressClose undoes the pause and reports the close.
 */
#include "services/ads/AdScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace svc {

double AdScreen::now() const { return engine_.time().realtime; }

bool AdScreen::Show(FullScreenAdSpec spec) {
  if (current_) return false;
  Current c;
  c.spec = std::move(spec);
  c.shownAt = now();
  // The game stops under a full-screen ad, as a phone stops an app that an ad covers.
  c.pause = engine_.pauses().Take("full-screen ad");
  // Stored before the signal goes out, so listeners already see the screen as covered.
  current_ = std::move(c);
  ++shownCount_;
  foregroundChanged_.Emit(false);
  return true;
}

bool AdScreen::CanClose() const { return current_ && SecondsUntilClose() <= 0; }

float AdScreen::SecondsUntilClose() const {
  if (!current_) return 0;
  return std::max(0.0f, current_->spec.closeAfter - static_cast<float>(now() - current_->shownAt));
}

float AdScreen::RewardSecondsLeft() const {
  if (!current_ || current_->spec.kind != FullScreenKind::Rewarded || current_->rewarded) return 0;
  return std::max(0.0f, current_->spec.rewardAfter - static_cast<float>(now() - current_->shownAt));
}

void AdScreen::Tick() {
  if (!current_ || current_->spec.kind != FullScreenKind::Rewarded || current_->rewarded) return;
  // The small margin keeps rounding from delaying the reward by a frame.
  if (now() - current_->shownAt + 1e-6 < current_->spec.rewardAfter) return;
  // Marked before the callback runs, so the reward cannot be paid twice.
  current_->rewarded = true;
  if (auto reward = std::move(current_->spec.onReward)) reward();
}

bool AdScreen::PressClose() {
  if (!CanClose()) return false;
  // Taken out and cleared first, so a listener or onClosed can show the next ad at once. Closing
  // before the countdown ends forfeits the reward, as Tick no longer finds the ad.
  Current c = std::move(*current_);
  current_.reset();
  c.pause.Release();
  foregroundChanged_.Emit(true);
  if (c.spec.onClosed) c.spec.onClosed();
  return true;
}

std::shared_ptr<BannerSlot> AdScreen::AddBanner(BannerSlot slot) {
  auto s = std::make_shared<BannerSlot>(std::move(slot));
  // The list holds weak pointers: a slot lives as long as its caller keeps it, and dead ones are
  // swept here.
  std::erase_if(banners_, [](const std::weak_ptr<BannerSlot>& w) { return w.expired(); });
  banners_.push_back(s);
  return s;
}

std::vector<std::shared_ptr<const BannerSlot>> AdScreen::VisibleBanners() const {
  std::vector<std::shared_ptr<const BannerSlot>> out;
  if (covered()) return out;
  for (auto& w : banners_)
    if (auto s = w.lock(); s && s->visible()) out.push_back(s);
  return out;
}

void AdScreen::ReserveBannerStrip(AdPosition edge, int height) {
  // An edge of Center reserves nothing.
  const int h = std::clamp(height, 0, AdSize::Banner().height);
  if (edge == AdPosition::Bottom) reservedBottom_ = h;
  if (edge == AdPosition::Top) reservedTop_ = h;
}

int AdScreen::BannerInset(AdPosition edge) const {
  int inset = edge == AdPosition::Bottom ? reservedBottom_ : edge == AdPosition::Top ? reservedTop_ : 0;
  // Medium rectangles, 250 high against 50, float over the game and add no inset.
  for (auto& w : banners_)
    if (auto s = w.lock(); s && s->visible() && s->position == edge && s->size.height <= AdSize::Banner().height)
      inset = std::max(inset, s->size.height);
  return inset;
}

}  // namespace svc
