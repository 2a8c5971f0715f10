// Input and drawing-order costs: a press, hold and release dispatched over many world
// colliders (with and without a UI canvas on top to ray cast first), the UI ray cast alone,
// and building the drawing list.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PressCounter : public eng::Component {
 public:
  int steps = 0;
  void OnPointerPress() override { ++steps; }
  void OnPointerHold() override { ++steps; }
  void OnPointerRelease() override { ++steps; }
};

// n boxes with sprites and colliders on a grid filling the view; neighbours overlap so a
// press point is inside about four colliders. `uiElements` images on an overlay canvas along
// the top edge, away from the press point.
void BuildScene(eng::Engine& engine, int n, int uiElements) {
  engine.RegisterScene("S", [n, uiElements](eng::Engine& e) {
    auto& cam = e.CreateObject("Main Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<eng::Camera>();
    auto sprite = eng::Sprite::MakeRect({192, 192}, eng::Color::White());
    int side = 1;
    while (side * side < n) ++side;
    float step = 5.6f / static_cast<float>(side);
    auto& field = e.CreateObject("Field");
    for (int i = 0; i < n; ++i) {
      auto& o = e.CreateObject("Box" + std::to_string(i), &field);
      o.transform().SetPosition({-2.8f + step * static_cast<float>(i % side), -2.8f + step * static_cast<float>(i / side), 0});
      o.AddComponent<eng::BoxCollider2D>(eng::Vec2{step * 1.5f, step * 1.5f});
      auto& sr = o.AddComponent<eng::SpriteRenderer>();
      sr.sprite = sprite;
      sr.sortingOrder = i % 7;
      o.AddComponent<PressCounter>();
    }
    auto& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<eng::RectTransform>();
    canvas.AddComponent<eng::Canvas>();
    for (int i = 0; i < uiElements; ++i) {
      auto& o = e.CreateObject("Ui" + std::to_string(i), &canvas);
      auto& rt = o.AddComponent<eng::RectTransform>();
      rt.sizeDelta = {40, 40};
      rt.SetAnchoredPosition({-500.0f + static_cast<float>(i % 25) * 40, 900.0f - static_cast<float>(i / 25) * 40});
      o.AddComponent<eng::Image>();
    }
  });
  engine.LoadSceneImmediately("S");
  engine.RunFrame(kFrame);  // registers colliders, makes this engine the current one
}

// One press, its hold and its release at the same point, dispatched by the input system.
void BM_PressHoldReleaseOverColliders(benchmark::State& state) {
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  BuildScene(engine, n, static_cast<int>(state.range(1)));
  auto& in = engine.system<eng::InputSystem>();
  eng::Vec2 point{540 + 17, 960 + 23};
  for (auto _ : state) {
    in.SetMouse(point, true);
    in.Input();
    in.SetMouse(point, false);
    in.Input();
  }
  benchmark::DoNotOptimize(in.pressedWorldObject());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PressHoldReleaseOverColliders)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10000, 50})
    ->Unit(benchmark::kMicrosecond);

// The UI ray cast alone (what a two-finger pinch asks twice a frame).
void BM_RaycastUI(benchmark::State& state) {
  eng::Engine engine;
  BuildScene(engine, static_cast<int>(state.range(0)), 50);
  auto& in = engine.system<eng::InputSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(in.RaycastUI({30, 1900}));
}
BENCHMARK(BM_RaycastUI)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The full back-to-front list the player draws each frame.
void BM_BuildDrawList(benchmark::State& state) {
  eng::Engine engine;
  const int n = static_cast<int>(state.range(0));
  BuildScene(engine, n, 50);
  for (auto _ : state) benchmark::DoNotOptimize(eng::BuildDrawList(engine).size());
  state.SetItemsProcessed(state.iterations() * (n + 50));
}
BENCHMARK(BM_BuildDrawList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
