// Frame time of a busy scene (update plus draw) offscreen with the software renderer, as a
// fraction of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "player/CommandLine.h"
#include "player/FontLibrary.h"
#include "player/Painter.h"
#include "player/SceneDrawer.h"
#include "player/Video.h"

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

void BM_BusySceneFrame(benchmark::State& state) {
  std::string error;
  auto video = player::Video::OpenOffscreen(error);
  player::PlayerOptions o;
  auto fonts = video ? player::FontLibrary::Open(o.fontPath, o.emojiFontPath, error) : nullptr;
  if (!fonts) {
    state.SkipWithError(error.c_str());
    return;
  }
  player::Painter painter(video->renderer(), *fonts);
  player::SceneDrawer drawer(painter);
  eng::Engine engine;
  engine.RegisterScene("Busy", BuildBusyScene);
  engine.LoadSceneImmediately("Busy");
  engine.Advance(1.0f);  // particles reach a steady count
  double total = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine.RunFrame(1.0f / 60.0f);
    drawer.Draw(engine);
    painter.EndFrame();
    SDL_RenderPresent(video->renderer());
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  double perFrame = total / static_cast<double>(state.iterations());
  state.counters["budget_fraction"] = perFrame / (1.0 / 60.0);
  state.counters["frame_ms"] = perFrame * 1000;
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
