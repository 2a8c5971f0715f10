#pragma once
// A trigger test scene: a 2 x 2 trigger zone at the origin and items moved in and out of it
// by placing them, with the physics stepping at its own fixed rate.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/Harness.h"

namespace trigger_test {

class TriggerScene : public ::testing::Test {
 public:
  static constexpr eng::Vec3 kOutside{10, 0, 0};

  void SetUp() override {
    h.Register("Triggers", [this](eng::Engine& e) {
      zone = &e.CreateObject("Zone");
      zoneCollider = &zone->AddComponent<eng::BoxCollider2D>(eng::Vec2{2, 2});
      zoneCollider->isTrigger = true;
    });
    h.Load("Triggers");
    h.Frame();
  }

  eng::Object& Item(const std::string& name) {
    auto& o = h->CreateObject(name);
    o.transform().SetPosition(kOutside);
    o.AddComponent<eng::BoxCollider2D>(eng::Vec2{0.5f, 0.5f});
    return o;
  }
  eng::BoxCollider2D& ColliderOf(eng::Object& o) { return *o.GetComponent<eng::BoxCollider2D>(); }
  // Places the object and runs frames for `seconds` (at least two frames, so a contact change
  // is seen whatever the fixed-step phase).
  void Place(eng::Object& o, eng::Vec3 at, float seconds = 0.05f) {
    o.transform().SetPosition(at);
    h.Advance(seconds);
  }

  testing_support::Harness h;
  eng::Object* zone = nullptr;
  eng::BoxCollider2D* zoneCollider = nullptr;
};

}  // namespace trigger_test
