// Building a level scene: the first time in a run (the game has started, the first scene is
// up) and again (the level restarted), each a hitch of the frame that loads it.
#include <benchmark/benchmark.h>

#include "OffscreenGame.h"
#include "engine/core/Engine.h"
#include "scenes/SceneCatalog.h"

namespace {

std::unique_ptr<eng::Engine> StartGame() {
  auto engine = bench_support::StartGame();
  engine->RunFrame(1.0f / 60.0f);
  return engine;
}

// The first build of level N (range 0) in a freshly started game.
void BM_FirstLevelBuild(benchmark::State& state) {
  auto levels = scenes::LevelScenes();
  const std::string name = levels[static_cast<size_t>(state.range(0) - 1)].name;
  state.SetLabel(name);
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = StartGame();
    state.ResumeTiming();
    engine->LoadSceneImmediately(name);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstLevelBuild)
    ->DenseRange(1, static_cast<int>(scenes::LevelScenes().size()))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

// Building level N again once it has been built (a restart or a replay).
void BM_RebuildLevel(benchmark::State& state) {
  auto levels = scenes::LevelScenes();
  const std::string name = levels[static_cast<size_t>(state.range(0) - 1)].name;
  state.SetLabel(name);
  auto engine = StartGame();
  engine->LoadSceneImmediately(name);
  for (auto _ : state) engine->LoadSceneImmediately(name);
}
BENCHMARK(BM_RebuildLevel)
    ->DenseRange(1, static_cast<int>(scenes::LevelScenes().size()))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
