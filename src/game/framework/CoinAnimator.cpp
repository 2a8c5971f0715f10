#include "game/framework/CoinAnimator.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/framework/Preferences.h"
#include "game/framework/SoundManager.h"

namespace {
void PlayEffect(const eng::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(clip, 1);
}
}  // namespace

void CoinAnimator::MoveTargetCoinsOnEndScreen() { MoveToTarget(coinsGive); }

void CoinAnimator::MoveToTarget(int noOfCoins) { Request({noOfCoins, std::nullopt}); }

void CoinAnimator::MoveToTargetForLevel(int noOfCoins, int play) { Request({noOfCoins, play}); }

void CoinAnimator::MoveToTargetCredited(int noOfCoins) { Request({noOfCoins, std::nullopt, true}); }

int CoinAnimator::creditedInTheAir() const {
  int coins = flying_ && flying_->credited ? flying_->coins : 0;
  for (auto& grant : queued_)
    if (grant.credited) coins += grant.coins;
  return coins;
}

int ShownBalance(const CoinAnimator* a, const CoinAnimator* b) {
  int balance = Preferences::CoinsAvailable();
  for (const CoinAnimator* flight : {a, b})
    if (flight) balance -= flight->creditedInTheAir();
  return balance < 0 ? 0 : balance;
}

void CoinAnimator::Request(Grant grant) {
  if (isMoving) {
    queued_.push_back(grant);
    return;
  }
  // A hidden animator runs no routine: show it, or (under a hidden parent) pay at once.
  if (!object().activeSelf()) object().SetActive(true);
  if (!object().activeInHierarchy()) {
    Credit(grant);
    return;
  }
  Launch(grant);
}

void CoinAnimator::Launch(Grant grant) {
  for (auto& coin : coins)
    if (coin) coin->SetActive(true);
  isMoving = true;
  flying_ = grant;
  auto& random = engine().random();
  for (auto& coin : coins) {
    if (!coin) continue;
    const float x = 3 * random.Range(-0.6f, 0.6f);
    const float y = 3 * random.Range(-0.6f, 0.6f);
    eng::Tweens::Move(coin->transform(), {x, y, 0}, 0.2f).SetEase(eng::Ease::InOutSine).SetUpdate(unscaledTime);
  }
  StartRoutine(Flight(1.0f));
}

void CoinAnimator::Credit(const Grant& grant) {
  if (grant.credited) return;
  if (grant.play) Preferences::CreditLevelCoins(*grant.play, grant.coins);
  else Preferences::AddCoins(grant.coins);
}

void CoinAnimator::OnHide() {
  // The routine stops with the object: pay what is still in the air or waiting.
  if (flying_) Credit(*flying_);
  flying_.reset();
  for (auto& grant : queued_) Credit(grant);
  queued_.clear();
  isMoving = false;
}

eng::Routine CoinAnimator::Flight(float startDelay) {
  PlayEffect(coinCollectClip);
  co_await eng::WaitSecondsOn{startDelay, unscaledTime};
  const float t = 0.3f;
  int batch = 0;
  for (auto& coin : coins) {
    if (coin && target) {
      eng::Tweens::Move(coin->transform(), target->transform().position(), t)
          .SetEase(eng::Ease::InOutFlash)
          .SetUpdate(unscaledTime)
          .OnComplete([flash = flashObject] {
            if (auto* f = flash.get()) f->SetActive(true);
          });
    }
    if (++batch == 5) {
      co_await eng::WaitSecondsOn{0.1f, unscaledTime};
      PlayEffect(coinClip);
      batch = 0;
    }
  }
  co_await eng::WaitSecondsOn{t, unscaledTime};
  // The last coins land in this very frame, but tweens step after routines: finish their
  // flights now, or a tween's last step would carry a gathered coin back to the icon.
  for (auto& coin : coins)
    if (coin) eng::Tweens::Kill(coin->transform(), true);
  if (popTarget) {
    for (auto& coin : coins) {
      if (!coin) continue;
      coin->SetActive(false);
      coin->transform().SetPosition(transform().position());
    }
    if (target) {
      auto& icon = target->transform();
      eng::Tweens::Scale(icon, icon.localScale() * 1.1f, 0.1f).SetLoops(2, eng::LoopType::Restart).SetUpdate(unscaledTime);
    }
  }
  if (flying_) Credit(*flying_);
  flying_.reset();
  isMoving = false;
  if (!queued_.empty()) {
    Grant next = queued_.front();
    queued_.pop_front();
    Launch(next);
    co_return;
  }
  co_await eng::NextFrame{};
  // A flight asked for in the frame since the landing keeps the animator shown.
  if (!isMoving) object().SetActive(false);
}
