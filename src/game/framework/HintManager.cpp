#include "game/framework/HintManager.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/framework/LevelVerdict.h"
#include "game/framework/Preferences.h"
#include "game/framework/RewardedRequest.h"

void HintManager::OnStart() {
  if (hintText) hintText->text = hint;
  verdict_.Start(engine());
  ResetHintBtn();
}

void HintManager::OnLateUpdate() {
  // Set after every step of the frame, so the next frame's press already finds it.
  if (auto* button = object().GetComponent<eng::Button>()) button->interactable = !verdict_.Decided();
}

void HintManager::OnUpdate() {
  // Coins granted by the shop land after it refreshed the button: an unowned hint's button
  // follows the balance, so it never shows the ad icon for a hint the coins now pay for.
  if (!hasHintTaken && Preferences::CoinsAvailable() != shownBalance_) ResetHintBtn();
}

void HintManager::ResetHintBtn() {
  shownBalance_ = Preferences::CoinsAvailable();
  const bool affordable = shownBalance_ >= hintAmount;
  if (hintBtnCoinsContianer) hintBtnCoinsContianer->SetActive(affordable);
  if (hintBtnRewIcon) hintBtnRewIcon->SetActive(!affordable);
}

void HintManager::OpenHintPanel() {
  if (verdict_.Decided()) {
    eng::Debug::Log("the level's verdict is on its way: no hint now");
    return;
  }
  if (hasHintTaken) {
    OpenHint();
    return;
  }
  if (Preferences::CoinsAvailable() >= hintAmount) {
    OpenHint();
    hasHintTaken = true;
    Preferences::AddCoins(-hintAmount);
    if (hintBtnCoinsContianer) hintBtnCoinsContianer->SetActive(false);
    return;
  }
  eng::Handle<HintManager> self(this);
  RequestRewardFor(*this, [self] {
    if (auto* me = self.get()) me->HintReward();
  });
}

void HintManager::HintReward() {
  ReportRewarded("Hint");
  if (hintBtnRewIcon) hintBtnRewIcon->SetActive(false);
  OpenHint();
}

void HintManager::OpenHint() {
  if (hintImg) {
    hintImg->SetActive(true);
    if (hintText) hintText->SetEnabled(false);
  }
  if (hintPanel) hintPanel->SetActive(true);
  Preferences::isPause = true;
}

void HintManager::CloseHintPanel() {
  Preferences::isPause = false;
  if (hintPanel) hintPanel->SetActive(false);
  // A hint seen for an ad is not owned: the button says again what the next look costs.
  if (!hasHintTaken) ResetHintBtn();
}
