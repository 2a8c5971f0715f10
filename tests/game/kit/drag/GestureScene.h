#pragma once
// A gesture test scene: a camera 10 units high on the 1080 x 1920 screen (192 pixels a unit)
// and a camera canvas for UI elements. Pointer and touch steps go through the real input path.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/framework/Preferences.h"
#include "scenes/GameArt.h"
#include "support/Harness.h"

namespace gesture_test {

class GestureScene : public ::testing::Test {
 public:
  void SetUp() override {
    Preferences::isPause = false;
    h.Register("Gestures", [this](eng::Engine& e) {
      camera = &scenes::art::MakeCamera(e);
      canvas = &scenes::art::MakeCanvas(e, "Canvas").object();
    });
    h.Load("Gestures");
    h.Frame();
  }
  void TearDown() override { Preferences::isPause = false; }

  eng::InputSystem& input() { return h->system<eng::InputSystem>(); }
  void Press(eng::Vec3 world) {
    h.PointerDown(h.ScreenOf(world));
    h.Frame();
  }
  void MoveTo(eng::Vec3 world) {
    h.PointerMove(h.ScreenOf(world));
    h.Frame();
  }
  // Moves in `steps` frames from where the pointer is to `world`.
  void Glide(eng::Vec3 from, eng::Vec3 to, int steps = 20) {
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  }
  void Release() {
    h.PointerUp();
    h.Frame();
  }

  testing_support::Harness h;
  eng::Camera* camera = nullptr;
  eng::Object* canvas = nullptr;
};

}  // namespace gesture_test
