#include "game/framework/UIManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "game/ads/AdCaller.h"
#include "game/framework/CoinAnimator.h"
#include "game/framework/EndScreen.h"
#include "game/framework/Preferences.h"
#include "game/framework/ShopManager.h"
#include "game/framework/SoundManager.h"
#include "game/telemetry/StaticsForEvents.h"

eng::Handle<UIManager> UIManager::Instance;

namespace {
void PlayEffect(const eng::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(clip, 1);
}

// Analytics and the ad pacer must never stop a level from opening or the end screen from
// finishing; a failure is logged, not hidden.
template <class F>
void Guarded(const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    eng::Debug::LogError(std::string(what) + " failed: " + e.what());
  } catch (...) {
    eng::Debug::LogError(std::string(what) + " failed");
  }
}
}  // namespace

void UIManager::OnCreate() {
  if (Instance && Instance.get() != this) {
    engine().Destroy(object());
    return;
  }
  Instance = this;
  // A new level scene opens with every panel closed: a pause flag left set by a panel open
  // when the last scene was replaced (a wrong answer's reload) would ignore every drag here.
  Preferences::isPause = false;
  if (coinBarText) coinBarText->text = std::to_string(Preferences::CoinsAvailable());
  if (levelNumberText) levelNumberText->text = "Level " + std::to_string(Preferences::CurrentLevelNumberInfinite());
  Guarded("EventLevelStart", [] { StaticsForEvents::EventLevelStart(); });
}

void UIManager::OnUpdate() {
  if (!coinBarText) return;
  // Coins the shop granted count on the counter when their flight lands.
  const CoinAnimator* shopFlight = nullptr;
  if (auto* shop = Shop.get())
    if (auto* manager = shop->GetComponent<ShopManager>()) shopFlight = manager->coinAnimator.get();
  const CoinAnimator* ownFlight = coinAnimator ? coinAnimator->GetComponent<CoinAnimator>() : nullptr;
  coinBarText->text = std::to_string(ShownBalance(shopFlight, ownFlight));
}

void UIManager::OnLateUpdate() {
  // Every panel (hint, shop, settings, the HUD's own asks) says it is open by the pause flag;
  // following it here, after the frame's steps, pauses from the next frame on and needs no
  // hold of its own per panel.
  if (Preferences::isPause && !panelPause_.held())
    panelPause_ = engine().pauses().Take("HUD panel");
  else if (!Preferences::isPause && panelPause_.held())
    panelPause_.Release();
}

void UIManager::OpenShop() {
  Preferences::isPause = true;
  if (Shop) Shop->SetActive(true);
}

void UIManager::CloseShop() {
  Preferences::isPause = false;
  if (Shop) Shop->SetActive(false);
}

void UIManager::OpenSetting() {
  Preferences::isPause = true;
  if (Setting) Setting->SetActive(true);
}

void UIManager::ResetHintBtn() {
  if (hintManager) hintManager->ResetHintBtn();
}

void UIManager::LevelComplete() {
  // Once per scene: a level script that completes twice must not pay, turn the page, count
  // towards the ad gate or report twice.
  if (completed_) {
    eng::Debug::Log("the level was completed already in this scene");
    return;
  }
  completed_ = true;
  // A play whose coins were paid already (the player quit on its end screen and came back)
  // gets no second flight: coins that fly in and are not counted would only mislead.
  const int play = Preferences::CurrentLevelNumberInfinite();
  int paid = 0;
  if (Preferences::CoinsCreditedLevel() == play) {
    eng::Debug::Log("the coins of level " + std::to_string(play) + " were credited already");
  } else if (auto* coins = coinAnimator.get()) {
    coins->SetActive(true);
    if (auto* flight = coins->GetComponent<CoinAnimator>()) {
      paid = flight->coinsGive;
      flight->MoveToTargetForLevel(flight->coinsGive, play);
    }
  }
  if (auto* panel = endScreen.get())
    if (auto* end = panel->GetComponent<EndScreen>()) end->ShowCoinsEarned(paid);
  StartRoutine(EndScreenRoutine());
  for (auto& button : btnsToDisableOnCompletion)
    if (button) button->SetEnabled(false);
  Guarded("EventLevelComplete", [] { StaticsForEvents::EventLevelComplete(); });
}

eng::Routine UIManager::EndScreenRoutine() {
  co_await eng::WaitSeconds{1.5f};
  if (endScreen) endScreen->SetActive(true);
  if (auto* page = paperFolding.get()) {
    // The bottom buttons travel with the turning page.
    if (bottomUiHolder) bottomUiHolder->transform().SetParent(&page->transform(), true);
    if (auto* turn = page->GetComponent<eng::Animator>()) turn->SetEnabled(true);
  }
  PlayEffect(pageFlipClip);
  co_await eng::WaitSeconds{0.5f};
  if (auto* pacer = AdCaller::_inst.get()) Guarded("calInterAd", [pacer] { pacer->calInterAd(); });
  co_await eng::WaitSeconds{0.25f};
  if (brainCharacter) brainCharacter->SetBool("isHappy", true);
  PlayEffect(clappingClip);
  if (confettiParticles) confettiParticles->Play();
  co_await eng::WaitSeconds{1.0f};
  if (paperFolding) paperFolding->SetActive(false);
}
