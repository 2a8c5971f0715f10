// Cost of stepping many concurrent tweens, and heap allocations per started tween.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {
std::atomic<long> g_allocations{0};
}

// Counting allocator: new and delete pair through malloc and free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

static void BM_StepTweens(benchmark::State& state) {
  eng::Engine engine;
  engine.RegisterScene("B", [](eng::Engine&) {});
  engine.LoadSceneImmediately("B");
  const int n = static_cast<int>(state.range(0));
  std::vector<eng::Object*> objs;
  for (int i = 0; i < n; ++i) objs.push_back(&engine.CreateObject("o"));
  for (auto* o : objs) eng::Tweens::LocalMove(o->transform(), {5, 5, 0}, 1000).SetLoops(-1, eng::LoopType::Yoyo);
  auto& sys = engine.system<eng::TweenSystem>();
  for (auto _ : state) sys.AfterRoutines();
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations() * n),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StepTweens)->Arg(10000);

static void BM_AllocationsPerStartedTween(benchmark::State& state) {
  eng::Engine engine;
  engine.RegisterScene("B", [](eng::Engine&) {});
  engine.LoadSceneImmediately("B");
  auto& obj = engine.CreateObject("o");
  auto& sys = engine.system<eng::TweenSystem>();
  // Warm-up: grow the pool.
  for (int i = 0; i < 1000; ++i) eng::Tweens::LocalMove(obj.transform(), {1, 1, 0}, 0);
  sys.AfterRoutines();
  long before = g_allocations.load();
  long started = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) eng::Tweens::LocalMove(obj.transform(), {1, 1, 0}, 0).OnComplete([] {});
    started += 1000;
    sys.AfterRoutines();
  }
  state.counters["allocs_per_tween"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(started);
}
BENCHMARK(BM_AllocationsPerStartedTween);

BENCHMARK_MAIN();
