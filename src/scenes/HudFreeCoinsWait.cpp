/*
 * Turns the stored claim time and the clock into the waiting line on each update: HoursLeft does
 * the subtraction, Line words the result.
 */
#include "scenes/HudFreeCoinsWait.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/framework/ClaimTime.h"
#include "game/framework/ShopManager.h"

namespace scenes {

std::string FreeCoinsWait::Line(std::optional<double> hoursLeft) {
  std::string when = "soon";
  // 22.1 hours reads "in 23 h"; exactly 1 falls to the minutes as "in 60 min"; zero or less stays
  // "soon".
  if (hoursLeft && *hoursLeft > 0) {
    // Rounded up: the line never promises the coins before they are there.
    if (*hoursLeft > 1)
      when = "in " + std::to_string(static_cast<long long>(std::ceil(*hoursLeft))) + " h";
    else
      when = "in " + std::to_string(static_cast<long long>(std::ceil(*hoursLeft * 60))) + " min";
  }
  return "Free coins again " + when + ". Watch a short ad to get them now.";
}

std::optional<double> FreeCoinsWait::HoursLeft() const {
  auto& store = engine().settings();
  if (!store.HasKey(ShopManager::LAST_FREE_COINS_TIME)) return std::nullopt;
  const auto last = claim_time::Parse(store.GetString(ShopManager::LAST_FREE_COINS_TIME));
  if (!last) return std::nullopt;
  const auto now = claim_time::ToLocal(engine().platform().clock.Now());
  // Goes negative once the cooldown has passed, which Line words as "soon".
  return ShopManager::FREE_COINS_COOLDOWN_HOURS - claim_time::HoursBetween(*last, now);
}

void FreeCoinsWait::OnUpdate() {
  if (!line) return;
  const std::string text = Line(HoursLeft());
  // Assigned only when the wording changes, not on each update.
  if (line->text != text) line->text = text;
}

}  // namespace scenes
