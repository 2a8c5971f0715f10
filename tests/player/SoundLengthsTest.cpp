// The build-time table of sound lengths describes what the game's recipes make, and a
// headless game, with no audio output, synthesizes nothing.
#include "player/SoundLengths.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "player/Player.h"
#include "scenes/Autopilot.h"
#include "scenes/SceneCatalog.h"

namespace {

// The same sounds are registered twice, through the player's setup and directly through the
// scenes. The first library must offer clips that know their length without having samples; the
// second supplies the clips to compare with.
TEST(SoundLengths, TheTableHoldsEveryRegisteredSoundAtItsLength) {
  eng::Engine lazy, eager;
  player::GameSetup::Outwit().registerScenes(lazy);
  scenes::RegisterAllScenes(eager);
  auto& lazyLib = lazy.system<eng::SoundLibrary>();
  auto& eagerLib = eager.system<eng::SoundLibrary>();
  ASSERT_EQ(lazyLib.Names(), eagerLib.Names());
  for (const std::string& name : lazyLib.Names()) {
    auto clip = lazyLib.Get(name);
    auto made = eagerLib.Get(name);
    ASSERT_TRUE(clip && made) << name;
    EXPECT_FALSE(clip->ready()) << name << " is not in the table";
    // Compared while the clip is still not ready, so the count can't come from finished samples.
    // Keep this ahead of the samples() line below.
    EXPECT_EQ(clip->sampleCount(), made->sampleCount()) << name;
    EXPECT_EQ(clip->samples(), made->samples()) << name;
  }
}

TEST(SoundLengths, AHeadlessGameSynthesizesNothing) {
  eng::Engine engine;
  engine.platform().screenWidth = 1080;
  engine.platform().screenHeight = 1920;
  player::GameSetup::Outwit().registerScenes(engine);
  engine.LoadSceneImmediately(scenes::kFirstScene);
  scenes::AutopilotConfig cfg;
  cfg.count = 2;
  scenes::Autopilot pilot(engine, cfg);
  // At most 3600 frames of 1/60 s, one minute of game time, so a stuck pilot fails the assertion
  // below instead of hanging the run.
  for (int frame = 0; frame < 60 * 60 && !pilot.finished(); ++frame) {
    pilot.BeforeFrame();
    engine.RunFrame(1.0f / 60.0f);
  }
  ASSERT_TRUE(pilot.finished());
  EXPECT_EQ(pilot.solvedCount(), 2);
  auto& lib = engine.system<eng::SoundLibrary>();
  // Only ready() is asked here; reading the samples would defeat the check.
  for (const char* name : {"music", "correct", "click"}) {
    auto clip = lib.Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_FALSE(clip->ready()) << name;
  }
}

}  // namespace
