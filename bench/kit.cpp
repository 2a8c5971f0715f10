// Costs of the kit's motion and pool pieces: taking and returning a pooled copy once the pool
// is warm (time and heap allocations per round trip), one frame of 1,000 falling items, and
// one frame of 1,000 path movers. Allocations are counted by replacing the global operator
// new, in this benchmark program only.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "game/kit/pool/ItemFallManager.h"
#include "game/kit/pool/ObjectPooler.h"
#include "game/kit/tween/InfinitePathMover.h"
#include "game/kit/tween/PathMoveLoopDefault.h"

#include "CountingAllocator.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// A falling fruit as a level's recipe builds it: a collider, a pooled-object component with
// a lifetime and the falling-item component.
Patterns::PoolObject& Fruit(eng::Engine& e, float lifetime, bool collider = true) {
  auto& o = e.CreateObject("Fruit");
  if (collider) o.AddComponent<eng::CircleCollider2D>().radius = 0.4f;
  auto& pooled = o.AddComponent<Patterns::PoolObject>();
  pooled.SetDisableTime(lifetime);
  o.AddComponent<CommonA::ItemFalling>().tag = "orange";
  return pooled;
}

struct Stage {
  eng::Engine engine;
  Stage() { engine.log().SetEnabled(false); }
  void Load(eng::SceneBuilder builder) {
    engine.RegisterScene("Bench", std::move(builder));
    engine.LoadSceneImmediately("Bench");
  }
};

// One take and one return of a pooled copy with a 3 s lifetime, after warm-up; range(0) 1:
// the copy has a collider (switched in and out of the physics world with it), 0: it has none.
// Frames run now and then outside the timing, as in a game, so that the physics world's
// queue of moved proxies is emptied by its step.
void BM_PoolTakeAndReturn(benchmark::State& state) {
  const bool collider = state.range(0) != 0;
  Stage s;
  Patterns::ObjectPooler* pooler = nullptr;
  s.Load([&](eng::Engine& e) {
    e.CreateObject("Main Camera").AddComponent<eng::Camera>();
    pooler = &e.CreateObject("Pooler").AddComponent<Patterns::ObjectPooler>();
    pooler->SetObjectTemplate(
        [collider](eng::Engine& en) -> Patterns::PoolObject& { return Fruit(en, 3, collider); });
  });
  s.engine.RunFrame(kFrame);
  for (int i = 0; i < 16; ++i) pooler->GetObject({0, 0, 0})->DeactivateImmediate();
  s.engine.RunFrame(kFrame);
  long long allocations = 0;
  long long n = 0;
  for (auto _ : state) {
    const long long before = g_allocations.load(std::memory_order_relaxed);
    Patterns::PoolObject* p = pooler->GetObject({1, 2, 0});
    benchmark::DoNotOptimize(p);
    p->DeactivateImmediate();
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    if ((++n & 255) == 0) {
      state.PauseTiming();
      s.engine.RunFrame(kFrame);
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_round_trip"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["copies_made"] = pooler->CopiesMade();
}
BENCHMARK(BM_PoolTakeAndReturn)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// One frame of the engine with 1,000 items falling (the manager moves them all; the spawn
// clock stands still because the list is full; each copy checks its lifetime; the physics
// step follows their colliders). The spawn line is long, so that the items lie side by side
// as a level's do, instead of a thousand colliders piled into one crowd.
void BM_FallingItemsFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Stage s;
  CommonA::ItemFallManager* manager = nullptr;
  s.Load([&](eng::Engine& e) {
    e.CreateObject("Main Camera").AddComponent<eng::Camera>();
    auto& pooler = e.CreateObject("Pooler").AddComponent<Patterns::ObjectPooler>();
    pooler.SetObjectTemplate([](eng::Engine& en) -> Patterns::PoolObject& { return Fruit(en, 1e9f); });
    pooler.SetMaxSize(count);
    auto& a = e.CreateObject("From");
    a.transform().SetPosition({-1000, 4, 0});
    auto& b = e.CreateObject("To");
    b.transform().SetPosition({1000, 4, 0});
    manager = &e.CreateObject("Rain").AddComponent<CommonA::ItemFallManager>();
    manager->AddItemPool(pooler);
    manager->SetMaxCount(count);
    manager->SetSpawnTime(0);
    manager->SetSpawnLine(a, b);
    manager->SetSpeed(0.001f);  // slow, so they stay near the line for the whole run
  });
  while (static_cast<int>(manager->GetFallingItems().size()) < count) s.engine.RunFrame(kFrame);
  s.engine.RunFrame(kFrame);
  const long long before = g_allocations.load();
  for (auto _ : state) s.engine.RunFrame(kFrame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["falling"] = static_cast<double>(manager->GetFallingItems().size());
}
BENCHMARK(BM_FallingItemsFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One frame of the engine with 1,000 path movers: half walk waypoints per frame, half run
// endless circuits in their routines.
void BM_PathMoversFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Stage s;
  s.Load([&](eng::Engine& e) {
    e.CreateObject("Main Camera").AddComponent<eng::Camera>();
    std::vector<eng::Handle<eng::Object>> waypoints;
    for (int i = 0; i < 4; ++i) {
      auto& w = e.CreateObject(std::string("W").append(std::to_string(i)));
      w.transform().SetPosition({i % 2 ? 2.0f : -2.0f, i / 2 ? 3.0f : -3.0f, 0});
      if (i == 2) w.transform().SetLocalScale({-1, 1, 1});
      waypoints.emplace_back(&w);
    }
    for (int i = 0; i < count; ++i) {
      auto& o = e.CreateObject("Mover" + std::to_string(i));
      o.transform().SetPosition({0, static_cast<float>(i % 7) * 0.1f, 0});
      if (i % 2 == 0) {
        auto& walk = o.AddComponent<PathMoveLoopDefault>();
        walk.objectToMove = &o;
        walk.usePointsDirectly = true;
        walk.points = {{-2, -3, 0}, {2, -3, 0}, {2, 3, 0}, {-2, 3, 0}};
        walk.speed = 2;
        walk.doLoopCircle = true;
      } else {
        auto& loop = o.AddComponent<InfinitePathMover>();
        loop.objectToMove = &o;
        loop.points = waypoints;
        loop.speed = 3;
      }
    }
  });
  for (int i = 0; i < 3; ++i) s.engine.RunFrame(kFrame);
  const long long before = g_allocations.load();
  for (auto _ : state) s.engine.RunFrame(kFrame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PathMoversFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same engine frame with 1,000 plain objects and no kit components, for comparison.
void BM_EmptyFrame(benchmark::State& state) {
  Stage s;
  s.Load([&](eng::Engine& e) {
    e.CreateObject("Main Camera").AddComponent<eng::Camera>();
    for (int i = 0; i < 1000; ++i) e.CreateObject(std::string("O").append(std::to_string(i)));
  });
  s.engine.RunFrame(kFrame);
  for (auto _ : state) s.engine.RunFrame(kFrame);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
