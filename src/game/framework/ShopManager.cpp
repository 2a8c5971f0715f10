#include "game/framework/ShopManager.h"

#include "engine/core/Engine.h"
#include "game/framework/ClaimTime.h"
#include "game/framework/Preferences.h"
#include "game/framework/RewardedRequest.h"
#include "game/framework/UIManager.h"

void ShopManager::OnStart() {
  // The flight is the panel's own: it runs on while the open shop holds the level's time.
  if (auto* flight = coinAnimator.get()) flight->unscaledTime = true;
  auto& store = engine().settings();
  if (!store.HasKey(LAST_FREE_COINS_TIME)) {
    hasFreeCoinsAvailable = true;  // the first claim
  } else {
    const std::string stored = store.GetString(LAST_FREE_COINS_TIME);
    const auto last = claim_time::Parse(stored);
    if (last) {
      const auto now = claim_time::ToLocal(engine().platform().clock.Now());
      // A clock set back before the claim gives a negative span: not available.
      hasFreeCoinsAvailable = claim_time::HoursBetween(*last, now) >= FREE_COINS_COOLDOWN_HOURS;
    } else {
      // The game never writes such a text; the player is not made to wait for it.
      engine().log().Problem(std::string("\"") + LAST_FREE_COINS_TIME +
                             "\" does not hold a date and time; the free coins are offered now");
      hasFreeCoinsAvailable = true;
    }
  }
  UpdateButtons();
}

void ShopManager::OnUpdate() {
  if (coinBarText) coinBarText->text = std::to_string(ShownBalance(coinAnimator.get()));
}

void ShopManager::UpdateButtons() {
  if (freeCoinsBtn) freeCoinsBtn->SetActive(hasFreeCoinsAvailable);
  if (rewardedBtn) rewardedBtn->SetActive(!hasFreeCoinsAvailable);
}

void ShopManager::Grant() {
  // The coins are the player's from this frame on, stored in the same write as the grant's
  // record (the claim time, or the reward's report): a kill during the flight loses neither.
  Preferences::AddCoins(GRANT_COINS);
  if (auto* flight = coinAnimator.get()) {
    flight->object().SetActive(true);
    flight->MoveToTargetCredited(GRANT_COINS);
  }
  if (auto* hud = uiManager.get()) hud->ResetHintBtn();
}

void ShopManager::FreeCoinsFunc() {
  if (!hasFreeCoinsAvailable) {
    eng::Handle<ShopManager> self(this);
    RequestRewardFor(*this, [self] {
      if (auto* me = self.get()) me->ShopReward();
    });
    return;
  }
  auto& store = engine().settings();
  store.SetString(LAST_FREE_COINS_TIME, claim_time::Format(claim_time::ToLocal(engine().platform().clock.Now())));
  Grant();
  store.Flush();  // the claim and its coins in one write
  hasFreeCoinsAvailable = false;
  UpdateButtons();
}

void ShopManager::ShopReward() {
  Grant();
  hasFreeCoinsAvailable = false;
  UpdateButtons();
  // The coins are on disk before the report is anywhere else.
  engine().settings().Flush();
  ReportRewarded("100 Coins");
}
