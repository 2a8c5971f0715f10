// The main-thread dispatcher: how many actions per second 16 producer threads get through
// one consumer, and what the per-frame drain costs when nothing is queued (it runs every
// frame, so it must take no lock then).
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "game/telemetry/ThreadDispatcher.h"

namespace {

// Goes through a registered scene instead of creating the object directly on the engine. The
// returned reference points into that scene, so keep the engine alive and load no other scene
// while using it.
ThreadDispatcher& MakeDispatcher(eng::Engine& engine) {
  engine.RegisterScene("Bench", [](eng::Engine& e) { e.CreateObject("Dispatcher").AddComponent<ThreadDispatcher>(); });
  engine.LoadSceneImmediately("Bench");
  return *engine.FindFirst<ThreadDispatcher>();
}

void BM_DispatcherSixteenProducers(benchmark::State& state) {
  eng::Engine engine;
  auto& dispatcher = MakeDispatcher(engine);
  auto port = dispatcher.port();
  const int perThread = static_cast<int>(state.range(0));
  constexpr int kThreads = 16;
  for (auto _ : state) {
    // A plain long is enough only because the posted actions run inside Drain on this thread; the
    // producers capture it without touching it.
    long ran = 0;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
      producers.emplace_back([&] {
        for (int i = 0; i < perThread; ++i) port.Post([&ran] { ++ran; });
      });
    while (ran < static_cast<long>(kThreads) * perThread) dispatcher.Drain();
    // The producers hold references to locals of this iteration, so they must be joined before the
    // scope ends.
    for (auto& p : producers) p.join();
  }
  state.SetItemsProcessed(state.iterations() * kThreads * perThread);
}
// Wall time, because the posting happens on other threads that the main thread's CPU time leaves
// out. One iteration is 16 * 10000 = 160000 actions, thread start and join included.
BENCHMARK(BM_DispatcherSixteenProducers)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DispatcherEmptyDrain(benchmark::State& state) {
  eng::Engine engine;
  auto& dispatcher = MakeDispatcher(engine);
  for (auto _ : state) {
    dispatcher.Drain();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DispatcherEmptyDrain);

void BM_DispatcherOneActionPerFrame(benchmark::State& state) {
  eng::Engine engine;
  auto& dispatcher = MakeDispatcher(engine);
  auto port = dispatcher.port();
  long ran = 0;
  for (auto _ : state) {
    port.Post([&ran] { ++ran; });
    dispatcher.Drain();
  }
  benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_DispatcherOneActionPerFrame);

}  // namespace

BENCHMARK_MAIN();
