// What recording a run costs the game's thread. A level of the game runs frames with the
// pointer held and moving (a drag, the busiest input a frame gets), without and with a
// recorder attached; and the recorder's own per-frame work alone. The writer thread's
// formatting and disk writes are not on the game's thread, so they are not in these times.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "player/CommandLine.h"
#include "player/RunRecorder.h"
#include "scenes/SceneCatalog.h"

namespace {

namespace fs = std::filesystem;

fs::path ScratchFile() {
  std::random_device rd;
  return fs::temp_directory_path() / ("outwit-bench-" + std::to_string(rd()) + ".jsonl");
}

struct LevelRun {
  eng::Engine engine;
  std::unique_ptr<player::RunRecorder> recorder;
  fs::path file;
  int frame = 0;

  explicit LevelRun(bool recorded) {
    scenes::RegisterAllScenes(engine);
    if (recorded) {
      file = ScratchFile();
      std::string error;
      recorder = player::RunRecorder::Open(file, error);
      recorder->Begin(engine, player::PlayerOptions{});
    }
    engine.LoadSceneImmediately(scenes::LevelScenes().front().name);
    engine.Advance(1);  // past the level's start
  }
  ~LevelRun() {
    if (recorder) {
      std::string error;
      recorder->Finish(error);
      std::error_code ec;
      fs::remove(file, ec);
    }
  }
  void Frame() {
    float a = static_cast<float>(frame++) * 0.05f;
    engine.system<eng::InputSystem>().SetMouse({540 + 200 * std::cos(a), 960 + 200 * std::sin(a)}, true);
    engine.RunFrame(1.0f / 60);
  }
};

// Arg 0: not recorded; 1: recorded.
void BM_LevelFrame(benchmark::State& state) {
  LevelRun run(state.range(0) == 1);
  for (auto _ : state) run.Frame();
  state.SetLabel(state.range(0) ? "recorded" : "not recorded");
}
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The recorder's work for one frame with one pointer move: the input observer, the frame
// hooks and the hand-off, in an engine with nothing else in it.
void BM_RecorderPerFrame(benchmark::State& state) {
  eng::Engine engine;
  auto file = ScratchFile();
  std::string error;
  auto recorder = player::RunRecorder::Open(file, error);
  recorder->Begin(engine, player::PlayerOptions{});
  auto& input = engine.system<eng::InputSystem>();
  float x = 0;
  for (auto _ : state) {
    input.SetMouse({x += 1, 960}, true);
    engine.RunFrame(1.0f / 60);
  }
  recorder->Finish(error);
  std::error_code ec;
  fs::remove(file, ec);
}
BENCHMARK(BM_RecorderPerFrame);

// The same empty engine's frame without a recorder, the baseline of the one above.
void BM_EmptyEngineFrame(benchmark::State& state) {
  eng::Engine engine;
  auto& input = engine.system<eng::InputSystem>();
  float x = 0;
  for (auto _ : state) {
    input.SetMouse({x += 1, 960}, true);
    engine.RunFrame(1.0f / 60);
  }
}
BENCHMARK(BM_EmptyEngineFrame);

}  // namespace

BENCHMARK_MAIN();
