#pragma once
// How big a touch target is for a finger on a portrait phone of 412 x 915 CSS px, where the
// 1080 x 1920 reference canvas is letterboxed (the narrower side sets the scale, 412 / 1080).
// Measured on screen where presses really land, by the game's own rule (scenes/TouchReach.h,
// which the browser's probe uses too): along the row and the column through a point, as far
// as a press still goes to the same UI handler or world object.
#include "engine/core/Engine.h"

namespace testing_support {

inline constexpr float kPhoneWidthCss = 412;
inline constexpr float kPhoneHeightCss = 915;
inline constexpr float kFingerCss = 48;  // about 9 mm

// CSS px of the phone for one screen pixel of the engine.
float CssPerScreenPixel(eng::Engine& engine);

struct TouchSpan {
  const eng::Object* taker = nullptr;
  float widthCss = 0, heightCss = 0;  // each looked for up to `upToCss` either way
};
TouchSpan MeasureTouchArea(eng::Engine& engine, eng::Vec2 screen, float upToCss = kFingerCss);

}  // namespace testing_support
