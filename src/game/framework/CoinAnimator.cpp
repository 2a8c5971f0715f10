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

void CoinAnimator::MoveToTarget(int noOfCoins) { StartFlight(noOfCoins, std::nullopt); }

void CoinAnimator::MoveToTargetForLevel(int noOfCoins, int play) { StartFlight(noOfCoins, play); }

void CoinAnimator::StartFlight(int noOfCoins, std::optional<int> play) {
  if (isMoving) return;
  for (auto& coin : coins)
    if (coin) coin->SetActive(true);
  isMoving = true;
  auto& random = engine().random();
  for (auto& coin : coins) {
    if (!coin) continue;
    const float x = 3 * random.Range(-0.6f, 0.6f);
    const float y = 3 * random.Range(-0.6f, 0.6f);
    eng::Tweens::Move(coin->transform(), {x, y, 0}, 0.2f).SetEase(eng::Ease::InOutSine);
  }
  StartRoutine(Flight(noOfCoins, 1.0f, play));
}

eng::Routine CoinAnimator::Flight(int noOfCoins, float startDelay, std::optional<int> play) {
  PlayEffect(coinCollectClip);
  co_await eng::WaitSeconds{startDelay};
  const float t = 0.3f;
  int batch = 0;
  for (auto& coin : coins) {
    if (coin && target) {
      eng::Tweens::Move(coin->transform(), target->transform().position(), t)
          .SetEase(eng::Ease::InOutFlash)
          .OnComplete([flash = flashObject] {
            if (auto* f = flash.get()) f->SetActive(true);
          });
    }
    if (++batch == 5) {
      co_await eng::WaitSeconds{0.1f};
      PlayEffect(coinClip);
      batch = 0;
    }
  }
  co_await eng::WaitSeconds{t};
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
      eng::Tweens::Scale(icon, icon.localScale() * 1.1f, 0.1f).SetLoops(2, eng::LoopType::Restart);
    }
  }
  if (play) Preferences::CreditLevelCoins(*play, noOfCoins);
  else Preferences::AddCoins(noOfCoins);
  isMoving = false;
  co_await eng::NextFrame{};
  object().SetActive(false);
}
