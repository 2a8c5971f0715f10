#pragma once
// The shop panel: free coins once every 24 hours (by the stored time of the last claim),
// otherwise coins for a rewarded ad. Granted coins are credited at once, in the same write as
// the grant's record; their flight to the counter is only the picture of it. Availability is
// decided once, the first time the panel is shown in a scene.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "game/framework/CoinAnimator.h"

class UIManager;

class ShopManager : public eng::Component {
 public:
  eng::Handle<UIManager> uiManager;
  eng::Handle<eng::Object> rewardedBtn;
  eng::Handle<eng::Object> freeCoinsBtn;
  bool hasFreeCoinsAvailable = false;
  static constexpr const char* LAST_FREE_COINS_TIME = "LastFreeCoinsTime";
  static constexpr double FREE_COINS_COOLDOWN_HOURS = 24.0;
  eng::Handle<eng::Text> coinBarText;
  eng::Handle<CoinAnimator> coinAnimator;

  // Coins of one grant, free or for an ad (the ad's analytics placement says "100 Coins").
  static constexpr int GRANT_COINS = 15;

  // Both coin buttons: the free grant when it is available, a rewarded ad otherwise.
  void FreeCoinsFunc();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void UpdateButtons();
  void Grant();
  void ShopReward();
};
