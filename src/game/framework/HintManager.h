#pragma once
// The level's hint: bought with coins (then free to reopen in the same scene) or, when the
// player has too few coins, earned by watching a rewarded ad. The hint button shows the price
// tag when the balance covers the price and the ad icon otherwise; the hint panel shows the
// level's hint text, or its picture hint when the level has one. Once the level's verdict is
// pending (level_verdict::Watch) the hint cannot be had, and the button looks it.
#include <string>

#include "engine/core/Component.h"
#include "game/framework/LevelVerdict.h"
#include "engine/ui/Graphic.h"

class HintManager : public eng::Component {
 public:
  std::string hint;
  eng::Handle<eng::Object> hintImg;  // optional picture hint, shown instead of the text
  eng::Handle<eng::Text> hintText;
  eng::Handle<eng::Object> hintPanel;
  eng::Handle<eng::Object> hintBtnCoinsContianer;  // the price tag
  eng::Handle<eng::Object> hintBtnRewIcon;         // the ad icon
  bool hasHintTaken = false;
  int hintAmount = 50;

  // Price tag when the balance covers the price, ad icon otherwise.
  void ResetHintBtn();
  // The hint button: reopen for free, buy, or ask for a rewarded ad.
  void OpenHintPanel();
  // The hint panel's close button.
  void CloseHintPanel();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  void OpenHint();
  void HintReward();

  int shownBalance_ = -1;  // the balance the button was last set for
  level_verdict::Watch verdict_;
};
