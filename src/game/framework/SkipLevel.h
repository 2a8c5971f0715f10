#pragma once
// The skip button: a rewarded ad, then the next level exactly as the end screen's Next loads
// it (both level numbers advance, with the wrap after the last level). No coins, no
// completion report. Once the level's verdict is pending (level_verdict::Watch) it asks
// for nothing, and the button looks it: a skip then would throw the solve's coins away.
#include "engine/core/Component.h"
#include "game/framework/LevelVerdict.h"
#include "game/framework/EndScreen.h"

class SkipLevel : public eng::Component {
 public:
  eng::Handle<EndScreen> endScreen;

  void SkipLevelFunc();

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void SkipReward();
  level_verdict::Watch verdict_;
};
