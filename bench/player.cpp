// Frame time (update plus draw) offscreen with the software renderer, as a fraction of the
// 16.7 ms frame budget: a synthetic busy scene, each level of the list at rest with its HUD,
// each level's first frame, and each level's end screen with its confetti.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "player/Player.h"
#include "player/CommandLine.h"
#include "player/FontLibrary.h"
#include "player/Painter.h"
#include "player/SceneDrawer.h"
#include "player/Video.h"
#include "scenes/Autopilot.h"
#include "scenes/SceneCatalog.h"

#include "OffscreenGame.h"

namespace {

// Spins every sprite a little each frame, so the transforms really change.
struct Spin : eng::Component {
  float speed = 30;
  void OnUpdate() override { transform().Rotate({0, 0, speed * engine().time().deltaTime}); }
};

void BuildBusyScene(eng::Engine& e) {
  e.CreateObject("Main Camera").AddComponent<eng::Camera>();
  const char* emoji[] = {"🍎", "🐱", "⭐", "🎈", "🔑", "🚗"};
  for (int i = 0; i < 60; ++i) {
    auto& o = e.CreateObject("Item" + std::to_string(i));
    o.transform().SetPosition({static_cast<float>(i % 6) - 2.5f, static_cast<float>(i / 6) - 4.5f, 0});
    auto& r = o.AddComponent<eng::SpriteRenderer>();
    r.sprite = i % 2 ? eng::Sprite::MakeEmoji(emoji[i % 6], 128)
                     : eng::Sprite::MakeRoundedRect({150, 150}, 30, eng::Color::Hex(0x4488cc), eng::Color::Black(), 6);
    r.sortingOrder = i % 5;
    o.AddComponent<Spin>().speed = static_cast<float>(10 + i);
  }
  auto& fx = e.CreateObject("Confetti");
  auto& ps = fx.AddComponent<eng::ParticleSystem>();
  ps.rateOverTime = 200;
  ps.startLifetime = 2;
  ps.spreadAngle = 360;
  ps.sprite = eng::Sprite::MakeCircle(24, eng::Color::Hex(0xff5577));
  auto& canvas = e.CreateObject("Canvas");
  canvas.AddComponent<eng::RectTransform>();
  canvas.AddComponent<eng::Canvas>();
  for (int i = 0; i < 12; ++i) {
    auto& t = e.CreateObject("Label" + std::to_string(i), &canvas);
    auto& rt = t.AddComponent<eng::RectTransform>();
    rt.sizeDelta = {900, 100};
    rt.SetAnchoredPosition({0, 850.0f - 140.0f * static_cast<float>(i)});
    auto& img = t.AddComponent<eng::Image>();
    img.color = eng::Color(1, 1, 1, 0.5f);
    img.type = eng::ImageType::Filled;
    img.fillMethod = i % 2 ? eng::FillMethod::Radial360 : eng::FillMethod::Horizontal;
    img.SetFillAmount(0.7f);
    auto& label = e.CreateObject("Text", &t);
    label.AddComponent<eng::RectTransform>().Stretch();
    auto& text = label.AddComponent<eng::Text>();
    text.text = "Which one is the odd one out? " + std::to_string(i);
    text.fontSize = 44;
    text.color = eng::Color::Black();
  }
}

// The offscreen picture and what draws into it.
struct Offscreen : bench_support::OffscreenDrawing {
  // Times whole frames: the engine's update, the drawing and the present.
  void Measure(benchmark::State& state, eng::Engine& engine) {
    double total = 0;
    for (auto _ : state) {
      auto start = std::chrono::steady_clock::now();
      Frame(engine);
      total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double perFrame = total / static_cast<double>(state.iterations());
    state.counters["budget_fraction"] = perFrame / (1.0 / 60.0);
    state.counters["frame_ms"] = perFrame * 1000;
  }
};

using bench_support::StartGame;

void BM_BusySceneFrame(benchmark::State& state) {
  Offscreen out;
  if (!out.Open(state)) return;
  eng::Engine engine;
  engine.RegisterScene("Busy", BuildBusyScene);
  engine.LoadSceneImmediately("Busy");
  engine.Advance(1.0f);  // particles reach a steady count
  out.Measure(state, engine);
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LevelFrame(benchmark::State& state) {
  Offscreen out;
  if (!out.Open(state)) return;
  int level = static_cast<int>(state.range(0));
  auto engine = StartGame(level);
  out.warmUp->Follow(*engine);  // as the player does
  engine->Advance(6.0f);  // past the splash, the level's opening moves done
  state.SetLabel(engine->activeSceneName());
  out.Measure(state, *engine);
}
BENCHMARK(BM_LevelFrame)->DenseRange(1, static_cast<int>(scenes::LevelScenes().size()))->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The frame that builds each level of the list and draws it first, coming from the splash
// with nothing of the level drawn before (the textures cache emptied): the frame where a
// level's pictures and texts would be rasterised if the scene's building had not done it.
void BM_LevelFirstFrame(benchmark::State& state) {
  Offscreen out;
  if (!out.Open(state)) return;
  int level = static_cast<int>(state.range(0));
  double total = 0;
  std::string name;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = StartGame(level);
    out.warmUp->Follow(*engine);  // as the player does
  out.warmUp->Follow(*engine);  // as the player does
    const std::string first = engine->activeSceneName();
    out.painter->cache().Clear();
    state.ResumeTiming();
    bool reached = false;
    for (int frame = 0; frame < 60 * 30 && !reached; ++frame) {
      auto start = std::chrono::steady_clock::now();
      out.Frame(*engine);
      reached = engine->activeSceneName() != first;
      if (reached) total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (!reached) {
      state.SkipWithError("the splash never went on to the level");
      return;
    }
    name = engine->activeSceneName();
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetLabel(name);
  state.counters["frame_ms"] = total / static_cast<double>(state.iterations()) * 1000;
}
BENCHMARK(BM_LevelFirstFrame)
    ->DenseRange(1, static_cast<int>(scenes::LevelScenes().size()))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The end screen of each level of the list just after it shows: panel, coins and confetti.
void BM_EndScreenFrame(benchmark::State& state) {
  Offscreen out;
  if (!out.Open(state)) return;
  int level = static_cast<int>(state.range(0));
  auto engine = StartGame(level);
  out.warmUp->Follow(*engine);  // as the player does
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
    state.SkipWithError("the level never showed its end screen");
    return;
  }
  engine->Advance(0.5f);  // the confetti is in full flow
  state.SetLabel(engine->activeSceneName());
  out.Measure(state, *engine);
}
BENCHMARK(BM_EndScreenFrame)
    ->DenseRange(1, static_cast<int>(scenes::LevelScenes().size()))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

// The autoplay of the whole list with every frame drawn and presented: how many frames go
// over the 16.7 ms budget, and the slowest one.
void BM_AutoplayDrawnFrames(benchmark::State& state) {
  Offscreen out;
  if (!out.Open(state)) return;
  for (auto _ : state) {
    auto engine = StartGame(1);
    out.warmUp->Follow(*engine);  // as the player does
    scenes::Autopilot pilot(*engine, {});
    std::vector<double> frames;
    // Per scene: its frames, those over budget, the slowest and at which of its frames.
    struct SceneFrames {
      int count = 0, over = 0, slowestAt = 0;
      double slowest = 0;
    };
    std::map<std::string, SceneFrames> byScene;
    std::vector<std::string> order;
    std::string scene;
    int frameInScene = 0;
    for (int frame = 0; frame < 60 * 60 * 30 && !pilot.finished(); ++frame) {
      auto start = std::chrono::steady_clock::now();
      pilot.BeforeFrame();
      engine->RunFrame(1.0f / 60.0f);
      out.drawer->Draw(*engine);
      out.painter->EndFrame();
      SDL_RenderPresent(out.video->renderer());
      out.warmUp->Continue(*engine, start);
      double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      frames.push_back(took);
      if (engine->activeSceneName() != scene) {
        scene = engine->activeSceneName();
        frameInScene = 0;
        if (!byScene.count(scene)) order.push_back(scene);
      }
      SceneFrames& f = byScene[scene];
      ++f.count;
      f.over += took > 1.0 / 60.0 ? 1 : 0;
      if (took > f.slowest) f.slowest = took, f.slowestAt = frameInScene;
      ++frameInScene;
    }
    // Where the budget goes, on stderr: the scenes with a frame over it.
    for (const std::string& name : order) {
      const SceneFrames& f = byScene[name];
      if (f.over == 0) continue;
      std::fprintf(stderr, "%-28s %5d frames, %4d over 16.7 ms, slowest %6.1f ms (its frame %d)\n", name.c_str(),
                   f.count, f.over, f.slowest * 1000, f.slowestAt);
    }
    double over = 0, slowest = 0;
    for (double f : frames) {
      over += f > 1.0 / 60.0 ? 1 : 0;
      slowest = std::max(slowest, f);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["over_budget_pct"] = frames.empty() ? 0 : 100 * over / static_cast<double>(frames.size());
    state.counters["median_ms"] = frames.empty() ? 0 : frames[frames.size() / 2] * 1000;
    state.counters["slowest_ms"] = slowest * 1000;
  }
}
BENCHMARK(BM_AutoplayDrawnFrames)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
