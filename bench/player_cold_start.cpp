// Cold start to the first presented frame: the player's start (SDL, offscreen window and
// software renderer, fonts, engine, first scene, first draw and present) against a bare
// program that only starts SDL, makes the renderer and presents once. Both are timed in
// each iteration of the same run, so the ratio compares like with like. The player starts
// either a one-sprite scene (the cost of the player itself) or the game's real first scene.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "player/Player.h"
#include "player/CommandLine.h"
#include "player/FontLibrary.h"
#include "player/Painter.h"
#include "player/SceneDrawer.h"
#include "player/Video.h"
#include "scenes/SceneCatalog.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a) { return std::chrono::duration<double>(Clock::now() - a).count(); }

double BareStart() {
  auto t0 = Clock::now();
  // The same hints as the player's offscreen video, so that both pay for the same SDL.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 1080, 1920, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  double s = Seconds(t0);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return s;
}

void FirstScene(eng::Engine& e) {
  e.CreateObject("Main Camera").AddComponent<eng::Camera>();
  auto& o = e.CreateObject("Star");
  o.AddComponent<eng::SpriteRenderer>().sprite = eng::Sprite::MakeEmoji("⭐", 256);
}

// The real game: every scene registered, the first scene (splash and music player) loaded.
void StartRealGame(eng::Engine& e) {
  player::GameSetup::Outwit().registerScenes(e);  // as the game registers them
  e.LoadSceneImmediately(scenes::kFirstScene);
}

void StartSmallScene(eng::Engine& e) {
  e.RegisterScene("First", FirstScene);
  e.LoadSceneImmediately("First");
}

double PlayerStart(void (*start)(eng::Engine&)) {
  auto t0 = Clock::now();
  std::string error;
  auto video = player::Video::OpenOffscreen(error);
  player::PlayerOptions o;
  auto fonts = player::FontLibrary::Open(o.fontPath, o.emojiFontPath, error);
  if (!video || !fonts) return -1;
  player::Painter painter(video->renderer(), *fonts);
  player::SceneDrawer drawer(painter);
  eng::Engine engine;
  engine.platform().screenWidth = 1080;
  engine.platform().screenHeight = 1920;
  start(engine);
  engine.RunFrame(1.0f / 60.0f);
  drawer.Draw(engine);
  SDL_RenderPresent(video->renderer());
  return Seconds(t0);
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
  double bare = 0, playerSeconds = 0;
  auto start = state.range(0) ? StartRealGame : StartSmallScene;
  state.SetLabel(state.range(0) ? "the game's first scene" : "a one-sprite scene");
  for (auto _ : state) {
    bare += BareStart();
    double p = PlayerStart(start);
    if (p < 0) {
      state.SkipWithError("cannot start the player (fonts or offscreen video missing)");
      return;
    }
    playerSeconds += p;
  }
  double n = static_cast<double>(state.iterations());
  state.counters["player_ms"] = playerSeconds / n * 1000;
  state.counters["bare_sdl_ms"] = bare / n * 1000;
  state.counters["ratio"] = playerSeconds / bare;
}
BENCHMARK(BM_ColdStartToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
