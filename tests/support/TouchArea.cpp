#include "support/TouchArea.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/input/WorldPicker.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycaster.h"

namespace testing_support {

namespace {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;

// How far from `from` along `step` a press still goes to `taker`, in screen pixels.
float Reach(eng::Engine& engine, eng::Vec2 from, eng::Vec2 step, const eng::Object* taker, float limit) {
  const auto& platform = engine.platform();
  float d = 0;
  while (d < limit) {
    eng::Vec2 p = from + step * (d + 1);
    if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(platform.screenWidth) ||
        p.y >= static_cast<float>(platform.screenHeight))
      break;
    if (PressTakerAt(engine, p) != taker) break;
    d += 1;
  }
  return d;
}

}  // namespace

float CssPerScreenPixel(eng::Engine& engine) {
  constexpr float cssPerReference = std::min(kPhoneWidthCss / kReferenceWidth, kPhoneHeightCss / kReferenceHeight);
  return engine.system<eng::InputSystem>().screenToReference() * cssPerReference;
}

const eng::Object* PressTakerAt(eng::Engine& engine, eng::Vec2 screen) {
  auto& input = engine.system<eng::InputSystem>();
  if (auto* hit = input.RaycastUI(screen)) return &eng::UiEventHandlerOf(*hit);
  return eng::PickWorldObject(engine, eng::ScreenToWorldThroughMain(engine, screen).xy());
}

TouchSpan MeasureTouchArea(eng::Engine& engine, eng::Vec2 screen, float upToCss) {
  TouchSpan span;
  span.taker = PressTakerAt(engine, screen);
  if (!span.taker) return span;
  const float css = CssPerScreenPixel(engine);
  const float limit = upToCss / css;
  auto across = [&](eng::Vec2 dir) {
    return (Reach(engine, screen, dir * -1.0f, span.taker, limit) + Reach(engine, screen, dir, span.taker, limit) + 1) * css;
  };
  span.widthCss = across({1, 0});
  span.heightCss = across({0, 1});
  return span;
}

}  // namespace testing_support
