#pragma once
// A drag test scene: a camera 10 units high on a 1080 x 1920 screen, a sound manager with
// two effect channels and a drag channel, and a parent placed off the origin so that local
// and world positions of the dragged items differ. Items are added by the tests.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/framework/Preferences.h"
#include "game/framework/SoundManager.h"
#include "support/Harness.h"

namespace drag_test {

inline eng::AudioClipRef Tone(const std::string& name, float seconds = 1) {
  return eng::MakeClip(name, std::vector<int16_t>(static_cast<size_t>(seconds * eng::AudioClip::kSampleRate), 800));
}

class DragScene : public ::testing::Test {
 public:
  static constexpr eng::Vec3 kParentAt{0.5f, 0.25f, 0};

  void SetUp() override {
    Preferences::isPause = false;
    h.Register("Drag", [this](eng::Engine& e) {
      auto& cam = e.CreateObject("Main Camera");
      cam.transform().SetPosition({0, 0, -10});
      cam.AddComponent<eng::Camera>();
      auto& so = e.CreateObject("SoundManager");
      auto& sm = so.AddComponent<SoundManager>();
      for (int i = 0; i < 2; ++i) sm.soundEffectSources.emplace_back(&so.AddComponent<eng::AudioSource>());
      sm.dragEffectSource = &so.AddComponent<eng::AudioSource>();
      parent = &e.CreateObject("Items");
      parent->transform().SetPosition(kParentAt);
    });
    h.Load("Drag");
    h.Frame();
  }
  void TearDown() override { Preferences::isPause = false; }

  // An item of 1 x 1 world units at `world`, under the offset parent.
  template <class T>
  T& Add(eng::Vec3 world, const std::string& name = "Item") {
    auto& o = h->CreateObject(name, parent);
    o.transform().SetPosition(world);
    o.AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 1});
    return o.AddComponent<T>();
  }

  // Pointer steps at world points, one frame each.
  void Press(eng::Vec3 world) {
    h.PointerDown(h.ScreenOf(world));
    h.Frame();
  }
  void MoveTo(eng::Vec3 world) {
    h.PointerMove(h.ScreenOf(world));
    h.Frame();
  }
  void Release() {
    h.PointerUp();
    h.Frame();
  }

  eng::AudioSource& dragChannel() { return *SoundManager::Instance->dragEffectSource; }
  eng::AudioSource& effect(int i) { return *SoundManager::Instance->soundEffectSources[static_cast<size_t>(i)]; }

  testing_support::Harness h;
  eng::Object* parent = nullptr;
};

inline void ExpectNear(eng::Vec3 actual, eng::Vec3 expected, const std::string& what = "") {
  EXPECT_TRUE(eng::NearlyEqual(actual, expected, 2e-3f))
      << what << " is (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

}  // namespace drag_test
