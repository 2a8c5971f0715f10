#pragma once
// A scene with one object "Thing" (a child "Child" under "Parent" for world/local cases),
// stepped in frames of exactly `kStep` seconds so tween times land on frame boundaries.
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/Harness.h"

namespace tween_test {

class TweenScene : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.01f;

  void SetUp() override {
    h.Register("T", [this](eng::Engine& e) {
      thing = &e.CreateObject("Thing");
      parent = &e.CreateObject("Parent");
      child = &e.CreateObject("Child", parent);
    });
    h.Load("T");
  }

  // Runs whole frames of kStep covering `seconds`.
  void Run(float seconds) {
    int n = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < n; ++i) h.Frame(kStep);
  }
  eng::TweenSystem& tweens() { return h->system<eng::TweenSystem>(); }
  eng::Transform& t() { return thing->transform(); }
  float x() { return thing->transform().localPosition().x; }

  testing_support::Harness h;
  eng::Object* thing = nullptr;
  eng::Object* parent = nullptr;
  eng::Object* child = nullptr;
};

}  // namespace tween_test
