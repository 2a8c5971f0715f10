/*
 * Converts a CSS-pixel search limit to screen pixels, has the scene code measure press reach
 * there, and scales the result back to CSS pixels.
 */
#include "support/TouchArea.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "scenes/TouchReach.h"

namespace testing_support {

namespace {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

}  // namespace

float CssPerScreenPixel(eng::Engine& engine) {
  // 412 / 1080 is about 0.381 and 915 / 1920 about 0.477, so min picks the width ratio.
  constexpr float cssPerReference = std::min(kPhoneWidthCss / kReferenceWidth, kPhoneHeightCss / kReferenceHeight);
  return engine.system<eng::InputSystem>().screenToReference() * cssPerReference;
}

TouchSpan MeasureTouchArea(eng::Engine& engine, eng::Vec2 screen, float upToCss) {
  const float css = CssPerScreenPixel(engine);
  // Dividing turns the limit into screen pixels: at 0.381 CSS px each, 48 becomes about 126.
  auto reach = scenes::MeasurePressReach(engine, screen, upToCss / css);
  TouchSpan span;
  span.taker = reach.taker;
  span.widthCss = reach.across * css;
  span.heightCss = reach.up * css;
  return span;
}

}  // namespace testing_support
