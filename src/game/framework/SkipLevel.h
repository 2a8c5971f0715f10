#pragma once
// The skip button: a rewarded ad, then the next level exactly as the end screen's Next loads
// it (both level numbers advance, with the wrap after the last level). No coins, no
// completion report.
#include "engine/core/Component.h"
#include "game/framework/EndScreen.h"

class SkipLevel : public eng::Component {
 public:
  eng::Handle<EndScreen> endScreen;

  void SkipLevelFunc();

 private:
  void SkipReward();
};
