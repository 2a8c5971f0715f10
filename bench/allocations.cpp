// C++ allocations per drawn frame at rest (engine update, drawing and present), counted by
// replacing the global allocation functions in this program: each level of the list after
// its opening moves, and the end screen once its confetti has settled into its flow.
#include <benchmark/benchmark.h>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // the replaced functions pair malloc with free

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"
#include "player/Player.h"
#include "player/CommandLine.h"
#include "player/FontLibrary.h"
#include "player/Painter.h"
#include "player/SceneDrawer.h"
#include "player/Video.h"
#include "scenes/Autopilot.h"
#include "scenes/SceneCatalog.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, std::align_val_t a) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  size_t align = static_cast<size_t>(a);
  if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

struct Offscreen {
  std::unique_ptr<player::Video> video;
  std::unique_ptr<player::FontLibrary> fonts;
  std::unique_ptr<player::Painter> painter;
  std::unique_ptr<player::SceneDrawer> drawer;

  bool Open(benchmark::State& state) {
    std::string error;
    video = player::Video::OpenOffscreen(error);
    player::PlayerOptions o;
    if (video) fonts = player::FontLibrary::Open(o.fontPath, o.emojiFontPath, error);
    if (!fonts) {
      state.SkipWithError(error.c_str());
      return false;
    }
    painter = std::make_unique<player::Painter>(video->renderer(), *fonts);
    drawer = std::make_unique<player::SceneDrawer>(*painter);
    return true;
  }
  void Frame(eng::Engine& engine) {
    engine.RunFrame(1.0f / 60.0f);
    drawer->Draw(engine);
    painter->EndFrame();
    SDL_RenderPresent(video->renderer());
  }
  void Count(benchmark::State& state, eng::Engine& engine) {
    for (int i = 0; i < 3; ++i) Frame(engine);  // poses and caches settle
    long before = g_allocations.load();
    for (auto _ : state) Frame(engine);
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
  }
};

std::unique_ptr<eng::Engine> StartGame(int level) {
  auto engine = std::make_unique<eng::Engine>();
  auto& p = engine->platform();
  p.screenWidth = static_cast<int>(player::kLogicalWidth);
  p.screenHeight = static_cast<int>(player::kLogicalHeight);
  p.safeArea = {0, 0, player::kLogicalWidth, player::kLogicalHeight};
  engine->settings().SetInt("currentLevelKey", level);
  player::GameSetup::Outwit().registerScenes(*engine);  // as the game registers them
  engine->LoadSceneImmediately(scenes::kFirstScene);
  return engine;
}

void BM_AllocationsLevelAtRest(benchmark::State& state) {
  Offscreen out;
  if (!out.Open(state)) return;
  auto engine = StartGame(static_cast<int>(state.range(0)));
  engine->Advance(6.0f);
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
