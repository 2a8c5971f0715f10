/*
 * Finds how large a press target is by walking outwards from a point pixel by pixel and asking at
 * each one who takes the press. The start and the steps all go through PressTakerAt, so a span
 * ends where a press would go to something else, at the screen's edge or at the limit.
 */
#include "scenes/TouchReach.h"

#include "engine/input/InputSystem.h"
#include "engine/input/WorldPicker.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycaster.h"

namespace scenes {

namespace {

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

const eng::Object* PressTakerAt(eng::Engine& engine, eng::Vec2 screen) {
  auto& input = engine.system<eng::InputSystem>();
  if (auto* hit = input.RaycastUI(screen)) return &eng::UiEventHandlerOf(*hit);
  return eng::PickWorldObject(engine, eng::ScreenToWorldThroughMain(engine, screen).xy());
}

PressReach MeasurePressReach(eng::Engine& engine, eng::Vec2 screen, float limitEachWay) {
  PressReach reach;
  reach.taker = PressTakerAt(engine, screen);
  // Both spans stay 0 here; a walk from empty space would go on over more of it, as nullptr equals
  // nullptr.
  if (!reach.taker) return reach;
  auto along = [&](eng::Vec2 dir) {
    // Neither walk counts the start pixel, hence the + 1: 10 pixels one way and 4 the other give
    // 15.
    return Reach(engine, screen, dir * -1.0f, reach.taker, limitEachWay) +
           Reach(engine, screen, dir, reach.taker, limitEachWay) + 1;
  };
  reach.across = along({1, 0});
  reach.up = along({0, 1});
  return reach;
}

}  // namespace scenes
