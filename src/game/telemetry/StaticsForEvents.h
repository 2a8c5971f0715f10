#pragma once
// The level and rewarded-ad analytics reports. They take no arguments but the placement:
// they read the stored level number. Once the level list has wrapped after its last level,
// no level events are sent any more; rewarded-ad events go on.
#include <string>

#include "engine/core/Component.h"

class StaticsForEvents : public eng::Component {
 public:
  static void EventLevelStart();
  static void EventLevelComplete();
  // placement: "Hint", "100 Coins" or "SkipLevel".
  static void RewardedAd(const std::string& placement);
};
