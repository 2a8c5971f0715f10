// Cost of stepping many concurrent tweens, and heap allocations per started tween once the
// pool has grown. Allocations are counted by replacing the global operator new, in this
// benchmark program only.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Graphic.h"

#include "CountingAllocator.h"

namespace {

struct Stage {
  eng::Engine engine;
  std::vector<eng::Object*> objects;
  explicit Stage(int count) {
    engine.log().SetEnabled(false);
    engine.RegisterScene("Bench", [this, count](eng::Engine& e) {
      for (int i = 0; i < count; ++i) {
        auto& o = e.CreateObject(std::string("O").append(std::to_string(i)));
        o.AddComponent<eng::Image>();
        objects.push_back(&o);
      }
    });
    engine.LoadSceneImmediately("Bench");
  }
};

// A mix of what a level runs at once: moves, scales, rotations, fades, with loops.
void StartMix(Stage& s) {
  int i = 0;
  for (auto* o : s.objects) {
    auto& t = o->transform();
    switch (i++ % 4) {
      case 0: eng::Tweens::LocalMove(t, {5, 5, 0}, 1000).SetLoops(-1, eng::LoopType::Yoyo); break;
      case 1: eng::Tweens::Scale(t, 2.0f, 1000).SetEase(eng::Ease::OutBack).SetLoops(-1); break;
      case 2: eng::Tweens::LocalRotate(t, {0, 0, 180}, 1000).SetEase(eng::Ease::InOutSine).SetLoops(-1); break;
      default: eng::Tweens::Fade(*o->GetComponent<eng::Image>(), 0, 1000).SetLoops(-1, eng::LoopType::Yoyo); break;
    }
  }
}

// The tween step alone with `range(0)` concurrent tweens.
void BM_TweenStep(benchmark::State& state) {
  Stage s(static_cast<int>(state.range(0)));
  StartMix(s);
  auto& sys = s.engine.system<eng::TweenSystem>();
  s.engine.RunFrame(1.0f / 60);
  for (auto _ : state) sys.AfterRoutines();
  const auto n = static_cast<double>(state.range(0));
  // Seconds per tween per step (printed with an SI prefix: 40n is 40 ns).
  state.counters["time_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_TweenStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Starting, running out and recycling tweens: each iteration starts one tween per object
// (a short move with a completion that captures a handle and a counter), runs frames until
// all have completed, and counts heap allocations after a warm-up round.
void BM_StartTweens(benchmark::State& state) {
  Stage s(static_cast<int>(state.range(0)));
  int completed = 0;
  auto startAll = [&] {
    for (auto* o : s.objects)
      eng::Tweens::LocalMove(o->transform(), {1, 1, 0}, 0.05f)
          .SetEase(eng::Ease::InOutSine)
          .OnComplete([&completed, keep = eng::Handle<eng::Object>(o)] { completed += keep ? 1 : 0; });
  };
  long long coldStart = g_allocations.load();
  startAll();  // the first round grows the pool: this is where the allocations go
  long long coldAllocations = g_allocations.load() - coldStart;
  for (int i = 0; i < 5; ++i) s.engine.RunFrame(1.0f / 60);
  long long before = g_allocations.load();
  long long started = 0;
  for (auto _ : state) {
    startAll();
    started += state.range(0);
    state.PauseTiming();
    for (int i = 0; i < 5; ++i) s.engine.system<eng::TweenSystem>().AfterRoutines();
    state.ResumeTiming();
  }
  long long allocations = g_allocations.load() - before;
  state.counters["allocs_per_tween"] = static_cast<double>(allocations) / static_cast<double>(started);
  state.counters["first_round_allocs"] = static_cast<double>(coldAllocations);
  state.counters["completed"] = completed;
  state.SetItemsProcessed(started);
}
BENCHMARK(BM_StartTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
