#pragma once
// A pool test scene: a camera 10 units high, a pooler whose template is a round fruit with a
// collider, a PoolObject and an ItemFalling, and (for the falling tests) a fall manager
// whose spawn line runs across the top of the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "game/framework/Preferences.h"
#include "game/kit/pool/ItemFallManager.h"
#include "game/kit/pool/ObjectPooler.h"
#include "support/Harness.h"

namespace pool_test {

// One copy of the falling fruit, built the way a level's template recipe is.
inline Patterns::PoolObject& MakeFruit(eng::Engine& e, const std::string& tag, float lifetime) {
  auto& o = e.CreateObject("Fruit(" + tag + ")");
  o.AddComponent<eng::CircleCollider2D>().radius = 0.4f;
  auto& pooled = o.AddComponent<Patterns::PoolObject>();
  pooled.SetDisableTime(lifetime);
  auto& item = o.AddComponent<CommonA::ItemFalling>();
  item.tag = tag;
  item.pool = &pooled;
  return pooled;
}

class PoolScene : public ::testing::Test {
 public:
  static constexpr float kTop = 4;

  void SetUp() override {
    Preferences::isPause = false;
    h.Register("Pool", [this](eng::Engine& e) {
      auto& cam = e.CreateObject("Main Camera");
      cam.transform().SetPosition({0, 0, -10});
      cam.AddComponent<eng::Camera>();
      auto& po = e.CreateObject("Pooler");
      pooler = &po.AddComponent<Patterns::ObjectPooler>();
      pooler->SetObjectTemplate([this](eng::Engine& en) -> Patterns::PoolObject& { return MakeFruit(en, tag, lifetime); });
      pooler->SetMaxSize(maxSize);
      if (withManager) {
        auto& left = e.CreateObject("SpawnLeft");
        left.transform().SetPosition({-2, kTop, 0});
        auto& right = e.CreateObject("SpawnRight");
        right.transform().SetPosition({2, kTop, 0});
        auto& mo = e.CreateObject("Rain");
        mo.transform().SetPosition({0.5f, -1, 0});
        mo.transform().SetLocalScale({2, 2, 1});  // spawned items still get scale 1
        manager = &mo.AddComponent<CommonA::ItemFallManager>();
        manager->AddItemPool(*pooler);
        manager->SetMaxCount(3);
        manager->SetSpawnTime(0.5f);
        manager->SetSpawnLine(left, right);
        manager->SetSpeed(2);
      }
    });
    h.Load("Pool");
  }
  void TearDown() override { Preferences::isPause = false; }

  testing_support::Harness h;
  Patterns::ObjectPooler* pooler = nullptr;
  CommonA::ItemFallManager* manager = nullptr;
  // Set before SetUp runs the builder (in a derived fixture's constructor).
  bool withManager = false;
  int maxSize = 100;
  float lifetime = 3;
  std::string tag = "orange";
};

}  // namespace pool_test
