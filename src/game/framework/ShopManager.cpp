#include "game/framework/ShopManager.h"

#include "engine/core/Engine.h"
#include "game/framework/ClaimTime.h"
#include "game/framework/Preferences.h"
#include "game/framework/RewardedRequest.h"
#include "game/framework/UIManager.h"

void ShopManager::OnStart() {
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
  if (coinBarText) coinBarText->text = std::to_string(Preferences::CoinsAvailable());
}

void ShopManager::UpdateButtons() {
  if (freeCoinsBtn) freeCoinsBtn->SetActive(hasFreeCoinsAvailable);
  if (rewardedBtn) rewardedBtn->SetActive(!hasFreeCoinsAvailable);
}

void ShopManager::Grant() {
  if (auto* flight = coinAnimator.get()) {
    flight->object().SetActive(true);
    flight->MoveToTarget(GRANT_COINS);
  } else {
    Preferences::AddCoins(GRANT_COINS);  // no flight to show: the coins are still the player's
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
  Grant();
  auto& store = engine().settings();
  store.SetString(LAST_FREE_COINS_TIME, claim_time::Format(claim_time::ToLocal(engine().platform().clock.Now())));
  store.Flush();
  hasFreeCoinsAvailable = false;
  UpdateButtons();
}

void ShopManager::ShopReward() {
  Grant();
  hasFreeCoinsAvailable = false;
  UpdateButtons();
  ReportRewarded("100 Coins");
}
