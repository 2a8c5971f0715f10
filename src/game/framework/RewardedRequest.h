#pragma once
// The rewarded-ad request the hint, the shop and the skip button share: the reward is stored
// as the ad dispatcher's pending callback and an ad is asked for (from the mediation service,
// or from the ad-network client when the device has the mediation service switched off).
//
// The reward runs at most once per request, and only while its requester still exists: a
// duplicated reward event pays nothing more, and a reward arriving after the scene is gone
// is dropped. A request without an ad to show does nothing visible; the player may ask again.
#include <functional>
#include <string>

#include "engine/core/Component.h"

void RequestRewardFor(eng::Component& requester, std::function<void()> reward);

// Reports an earned reward to analytics ("Hint", "100 Coins", "SkipLevel"); never throws.
void ReportRewarded(const std::string& placement);
