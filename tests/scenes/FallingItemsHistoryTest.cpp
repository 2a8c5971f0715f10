// What falls in Level30_OrangeFalling does not depend on what the game drew from its random
// stream before (coins still in flight at the last completion draw from it, a save from a kill
// at the wrong moment has none): whatever came before, the oranges come, and the level's own
// solve script (taps on the oranges through the input path) wins in good time.
#include <gtest/gtest.h>

#include "game/framework/Preferences.h"
#include "scenes/Autopilot.h"
#include "scenes/SceneCatalog.h"
#include "support/Harness.h"

namespace {

class OrangesWhateverCameBefore : public ::testing::TestWithParam<int> {};

TEST_P(OrangesWhateverCameBefore, TheSolveScriptWins) {
  testing_support::Harness h(7);
  scenes::RegisterAllScenes(h.engine());
  Preferences::isPause = false;
  Preferences::iskeyboardInput = true;
  const auto levels = scenes::LevelScenes();
  const scenes::SceneEntry* entry = nullptr;
  for (auto& e : levels)
    if (e.name == "Level30_OrangeFalling") entry = &e;
  ASSERT_NE(entry, nullptr);
  for (int i = 0; i < GetParam(); ++i) h->random().Range(0, 1000);  // the history
  h.Load(entry->name);
  h.Frame();
  scenes::ScriptRunner runner(h.engine(), entry->solve);
  int frames = 0;
  for (; frames < 60 * 30 && !runner.done(); ++frames) {
    runner.BeforeFrame();
    h.Frame();
  }
  ASSERT_TRUE(runner.done()) << "the solve script did not finish";
  EXPECT_TRUE(runner.error().empty()) << runner.error();
  // Five oranges at about one in two of what falls, one every 0.7 s: well within the 12 s
  // that the solve script (like a player) waits for each one.
  EXPECT_LT(frames, 60 * 12) << "the oranges were slow to come";
}

// Short histories, and ones after which independent draws kept the oranges away for 17 to
// 22 s (found by a sweep over the first 1500; one such sky failed the autoplay outright).
INSTANTIATE_TEST_SUITE_P(Draws, OrangesWhateverCameBefore,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 130, 132, 136, 198, 200, 202, 206, 208),
                         [](const auto& p) { return std::string("After").append(std::to_string(p.param)); });

}  // namespace
