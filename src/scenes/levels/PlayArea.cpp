/*
 * Pulls a dragged object's centre back into a rectangle at each pointer hold, through a component
 * that KeepInPlayArea attaches and gives its limits.
 */
#include "scenes/levels/PlayArea.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace scenes {

namespace {

class StaysInPlayArea : public eng::Component {
 public:
  eng::Vec2 min, max;
  void OnPointerHold() override {
    const eng::Vec3 at = transform().position();
    // std::clamp needs min <= max on both axes; with max.x = 2, x = 5 becomes 2.
    const eng::Vec3 inside{std::clamp(at.x, min.x, max.x), std::clamp(at.y, min.y, max.y), at.z};
    if (inside.x != at.x || inside.y != at.y) transform().SetPosition(inside);
  }
};

}  // namespace

void KeepInPlayArea(eng::Object& dragged, eng::Vec2 min, eng::Vec2 max) {
  auto& area = dragged.AddComponent<StaysInPlayArea>();
  area.min = min;
  area.max = max;
}

}  // namespace scenes
