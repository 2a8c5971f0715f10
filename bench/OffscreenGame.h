#pragma once
// What the drawn-frame benchmarks share: the offscreen software renderer with the game's fonts,
// painter and scene drawer, and the game started as the player starts it at a given level, with
// its stores in memory.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "game/ads/AgeCheckPanel.h"
#include "player/OffscreenDrawing.h"
#include "player/Player.h"
#include "scenes/SceneCatalog.h"
#include "services/consent/ConsentClient.h"

namespace bench_support {

struct OffscreenDrawing : player::OffscreenDrawing {
  // Skips the benchmark with the reason when there is no offscreen renderer or font.
  bool Open(benchmark::State& state) {
    if (player::OffscreenDrawing::Open()) return true;
    state.SkipWithError(error.c_str());
    return false;
  }
  // One whole frame: the engine's update, the drawing and the present, and the scene's
  // pictures made ahead in what is left of it, as the player runs one.
  void Frame(eng::Engine& engine) {
    auto start = player::SceneWarmUp::Clock::now();
    engine.RunFrame(1.0f / 60.0f);
    drawer->Draw(engine);
    painter->EndFrame();
    SDL_RenderPresent(video->renderer());
    warmUp->Continue(engine, start);
  }
};

// The game as a returning player starts it, at level `level` of the list: the age gate and the
// consent form were answered on an earlier run (as in packaging/screenshot-data), so the
// splash goes on to the level instead of waiting on the gate.
inline std::unique_ptr<eng::Engine> StartGame(int level = 1) {
  auto engine = std::make_unique<eng::Engine>();
  auto& p = engine->platform();
  p.screenWidth = static_cast<int>(player::kLogicalWidth);
  p.screenHeight = static_cast<int>(player::kLogicalHeight);
  p.safeArea = {0, 0, player::kLogicalWidth, player::kLogicalHeight};
  engine->settings().SetInt("currentLevelKey", level);
  engine->settings().SetInt(AgeCheckPanel::kAcceptedKey, 1);
  engine->sharedPreferences().SetString(svc::kPurposeConsentsKey, "11111111111");
  engine->sharedPreferences().SetInt("IABTCF_gdprApplies", 1);
  player::GameSetup::Outwit().registerScenes(*engine);  // as the game registers them
  engine->LoadSceneImmediately(scenes::kFirstScene);
  return engine;
}

}  // namespace bench_support
