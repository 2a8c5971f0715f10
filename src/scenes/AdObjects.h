#pragma once
// The first scene's long-lived ad objects: the ad dispatcher, the ad-network client with
// the app-open ad, the large banner and the interstitial pacer.
#include "engine/core/Engine.h"

namespace scenes {

// The pacer's interval until a remote one arrives, in seconds.
inline constexpr float kInterstitialInterval = 30;

void BuildAdObjects(eng::Engine& engine);

}  // namespace scenes
