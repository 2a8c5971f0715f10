// C++ allocations per drawn frame at rest (engine update, drawing and present), counted by
// replacing the global allocation functions in this program: each level of the list after
// its opening moves, and the end screen once its confetti has settled into its flow.
//
// A level is counted on its second run, as after the player's retry: the services' start-up
// (AdsManager's sequence, whose last step records an event 7 s after the start, and the
// answers it waits for) would otherwise fall into the counted frames of every level and show
// as a share of an allocation a frame that no frame at rest makes.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "player/Player.h"
#include "player/CommandLine.h"
#include "player/FontLibrary.h"
#include "player/Painter.h"
#include "player/SceneDrawer.h"
#include "player/Video.h"
#include "scenes/Autopilot.h"
#include "scenes/SceneCatalog.h"

#include "CountingAllocator.h"
#include "OffscreenGame.h"

namespace {

struct Offscreen : bench_support::OffscreenDrawing {
  void Count(benchmark::State& state, eng::Engine& engine) {
    for (int i = 0; i < 3; ++i) Frame(engine);  // poses and caches settle
    long long before = g_allocations.load();
    for (auto _ : state) Frame(engine);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  }
};

using bench_support::StartGame;

// Past the last step of the services' start-up and the answers it waits for.
constexpr float kServicesStartUp = 8.0f;
// Into the level as far as the first run used to count it (6 s from the start, 2.5 s of them
// the splash): the same frames of each level, with timed failures still ahead.
constexpr float kLevelOpening = 3.5f;

void BM_AllocationsLevelAtRest(benchmark::State& state) {
  Offscreen out;
  if (!out.Open(state)) return;
  auto engine = StartGame(static_cast<int>(state.range(0)));
  engine->Advance(kServicesStartUp);
  engine->LoadSceneImmediately(engine->activeSceneName());
  engine->Advance(kLevelOpening);
  state.SetLabel(engine->activeSceneName());
  out.Count(state, *engine);
}
BENCHMARK(BM_AllocationsLevelAtRest)
    ->DenseRange(1, static_cast<int>(scenes::LevelScenes().size()))
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

void BM_AllocationsEndScreen(benchmark::State& state) {
  Offscreen out;
  if (!out.Open(state)) return;
  auto engine = StartGame(1);
  scenes::AutopilotConfig cfg;
  cfg.count = 1;
  scenes::Autopilot pilot(*engine, cfg);
  auto shown = [&] {
    auto* end = scenes::FindObjectForInput(*engine, scenes::Autopilot::kEndScreen);
    return end && end->activeInHierarchy();
  };
  for (int frame = 0; frame < 60 * 60 && !shown(); ++frame) {
    pilot.BeforeFrame();
    engine->RunFrame(1.0f / 60.0f);
  }
  if (!shown()) {
    state.SkipWithError("the first level never showed its end screen");
    return;
  }
  engine->Advance(3.0f);  // the panel and the coins have come to rest
  out.Count(state, *engine);
}
BENCHMARK(BM_AllocationsEndScreen)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
