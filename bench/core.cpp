// Engine core costs: frames with many stepping components, many pending delayed calls,
// many routines, and building and replacing a scene.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Stepper : public eng::Component {
 public:
  int steps = 0;

 protected:
  void OnUpdate() override { ++steps; }
};

class Host : public eng::Component {};

eng::Routine EveryFrame(int& counter) {
  for (;;) {
    ++counter;
    co_await eng::NextFrame{};
  }
}

// One frame with N components that each have a per-frame step (one per object).
void BM_FrameWithSteppingComponents(benchmark::State& state) {
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  engine.RegisterScene("S", [n](eng::Engine& e) {
    for (int i = 0; i < n; ++i) e.CreateObject("Stepper").AddComponent<Stepper>();
  });
  engine.LoadSceneImmediately("S");
  engine.RunFrame(kFrame);
  for (auto _ : state) engine.RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n * 1e-9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithSteppingComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A scene shaped like the game's: N objects in small trees (a root and four children), each
// with four components of which one has a per-frame step; the cost is per component.
void BM_FrameWithMixedComponents(benchmark::State& state) {
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  engine.RegisterScene("S", [n](eng::Engine& e) {
    eng::Object* root = nullptr;
    for (int i = 0; i < n; ++i) {
      auto& o = e.CreateObject("Item", i % 5 ? root : nullptr);
      if (i % 5 == 0) root = &o;
      o.AddComponent<Host>();
      o.AddComponent<Stepper>();
      o.AddComponent<Host>();
      o.AddComponent<Host>();
    }
  });
  engine.LoadSceneImmediately("S");
  engine.RunFrame(kFrame);
  for (auto _ : state) engine.RunFrame(kFrame);
  state.counters["ns_per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n * 4 * 1e-9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithMixedComponents)->Arg(250)->Arg(25000)->Unit(benchmark::kMicrosecond);

// Scheduling 100k named delayed calls on one component.
void BM_ScheduleDelayedCalls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<eng::Engine>();
    auto& host = engine->CreateObject("Host").AddComponent<Host>();
    state.ResumeTiming();
    for (int i = 0; i < n; ++i) host.Invoke("Call", 10.0f + static_cast<float>(i % 100), [] {});
    benchmark::DoNotOptimize(engine->pendingCallCount());
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ScheduleDelayedCalls)->Arg(100000)->Unit(benchmark::kMillisecond);

// One frame while 100k delayed calls wait.
void BM_FrameWithPendingCalls(benchmark::State& state) {
  eng::Engine engine;
  auto& host = engine.CreateObject("Host").AddComponent<Host>();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) host.Invoke("Call", 1e6f + static_cast<float>(i), [] {});
  engine.RunFrame(kFrame);
  for (auto _ : state) engine.RunFrame(kFrame);
}
BENCHMARK(BM_FrameWithPendingCalls)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One frame with N routines that each wait one frame, every frame.
void BM_FrameWithRoutines(benchmark::State& state) {
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  int counter = 0;
  std::vector<Host*> hosts;
  for (int i = 0; i < 100; ++i) hosts.push_back(&engine.CreateObject("Host").AddComponent<Host>());
  for (int i = 0; i < n; ++i) hosts[static_cast<size_t>(i) % hosts.size()]->StartRoutine(EveryFrame(counter));
  engine.RunFrame(kFrame);
  for (auto _ : state) engine.RunFrame(kFrame);
  state.SetItemsProcessed(state.iterations() * n);
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Replacing the running scene with a freshly built one of N objects (a fifth of them
// children), each with a stepping component.
void BM_BuildAndReplaceScene(benchmark::State& state) {
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  auto build = [n](eng::Engine& e) {
    eng::Object* parent = nullptr;
    for (int i = 0; i < n; ++i) {
      bool child = parent && i % 5 != 0;
      auto& o = e.CreateObject(child ? "Child" : "Root", child ? parent : nullptr);
      o.transform().SetLocalPosition({static_cast<float>(i), 0, 0});
      o.AddComponent<Stepper>();
      if (!child) parent = &o;
    }
  };
  engine.RegisterScene("A", build);
  engine.RegisterScene("B", build);
  engine.LoadSceneImmediately("A");
  bool flip = false;
  for (auto _ : state) {
    engine.LoadSceneImmediately(flip ? "A" : "B");
    flip = !flip;
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BuildAndReplaceScene)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
