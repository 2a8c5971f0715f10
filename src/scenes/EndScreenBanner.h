#pragma once
// The end screen with the large banner: the banner (a 300 x 250 ad, 900 x 750 canvas pixels,
// centred on the screen) shows while the end screen does. The end screen makes room for it:
// the card with the title, the completion line and the coins sits above the banner, Next
// below it, the mascot behind it (seen when no ad fills the spot). Devices whose flags rule
// the large banner out keep the plain layout and show no banner.
#include "engine/core/Engine.h"

namespace scenes {

// Canvas pixels (origin top-left) kept free around the centred large banner, its frame included.
inline constexpr float kLargeBannerTop = 960 - 380;
inline constexpr float kLargeBannerBottom = 960 + 380;

// Lays out the end-screen panel built by the HUD around the banner and attaches the banner's
// scene control, unless the device flags switch the large banner off.
void MakeRoomForLargeBanner(eng::Object& endScreenPanel);

}  // namespace scenes
