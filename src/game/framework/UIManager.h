#pragma once
// The level HUD's controller: level label and coin counter, the shop and settings panels,
// and the completion sequence a solved level hands over to.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/PauseHolds.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/HintManager.h"

class UIManager : public eng::Component {
 public:
  static eng::Handle<UIManager> Instance;

  eng::Handle<eng::Text> levelNumberText;
  eng::Handle<eng::Text> coinBarText;
  eng::Handle<eng::Object> Shop;
  eng::Handle<eng::Object> Setting;
  eng::Handle<HintManager> hintManager;
  eng::Handle<eng::Object> coinAnimator;  // carries a CoinAnimator
  eng::Handle<eng::Object> paperFolding;  // carries the page-turn animator
  eng::Handle<eng::Object> endScreen;
  eng::Handle<eng::Object> bottomUiHolder;
  eng::Handle<eng::Animator> brainCharacter;  // bool parameter "isHappy"
  std::vector<eng::Handle<eng::Button>> btnsToDisableOnCompletion;
  eng::Handle<eng::ParticleSystem> confettiParticles;
  eng::AudioClipRef pageFlipClip;
  eng::AudioClipRef clappingClip;

  void OpenShop();
  void CloseShop();
  void OpenSetting();
  void ResetHintBtn();
  // Runs the completion sequence once per scene; later calls are ignored.
  void LevelComplete();
  // The completion sequence has begun in this scene.
  bool completed() const { return completed_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  eng::Routine EndScreenRoutine();

  bool completed_ = false;
  // Held while a HUD panel is open (Preferences::isPause): the level's time stands still
  // under it, while the panels' own animations run on real time.
  eng::PauseHold panelPause_;
};
