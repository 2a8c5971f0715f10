#pragma once
// The first scene's long-lived ad objects: the device check, the ad dispatcher, the
// ad-network client with the app-open ad, the large banner and the interstitial pacer.
#include "engine/core/Engine.h"

class AdsIds;

namespace scenes {

// The pacer's interval until a remote one arrives, in seconds.
inline constexpr float kInterstitialInterval = 30;

// The device check, built first so that the device ad flags are written before anything reads them.
AdsIds& BuildDeviceCheck(eng::Engine& engine);
// The ad objects; the device check, when given, switches the ones that need it off on weak devices.
void BuildAdObjects(eng::Engine& engine, AdsIds* deviceCheck = nullptr);

}  // namespace scenes
