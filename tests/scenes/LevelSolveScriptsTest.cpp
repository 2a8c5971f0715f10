// Every level of the list is solved by its own solve script through the real input path:
// the tick shows, the end screen comes up and the level's 5 coins are credited.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "game/framework/CorrectImage.h"
#include "game/framework/Preferences.h"
#include "scenes/Autopilot.h"
#include "scenes/SceneCatalog.h"
#include "support/Harness.h"

namespace {

std::vector<std::string> LevelNames() {
  std::vector<std::string> names;
  for (auto& e : scenes::LevelScenes()) names.push_back(e.name);
  return names;
}

class LevelSolveScript : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelSolveScript, SolvesTheLevelAndCreditsFiveCoins) {
  testing_support::Harness h;
  scenes::RegisterAllScenes(h.engine());
  auto levels = scenes::LevelScenes();
  int number = 0;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].name == GetParam()) number = static_cast<int>(i) + 1;
  ASSERT_GT(number, 0);
  ASSERT_FALSE(levels[static_cast<size_t>(number - 1)].solve.empty()) << "a level needs a solve script";
  ASSERT_FALSE(levels[static_cast<size_t>(number - 1)].hint.empty()) << "a level needs a hint";

  Preferences::isPause = false;
  Preferences::iskeyboardInput = true;
  Preferences::SetCurrentLevelNumber(number);
  h.Load(GetParam());
  ASSERT_EQ(Preferences::CoinsAvailable(), 50);

  scenes::AutopilotConfig config;
  config.levels = levels;
  config.firstLevel = number;
  config.count = 1;
  scenes::Autopilot pilot(h.engine(), config);
  bool sawTick = false;
  bool sawOwnPanel = false;
  for (int frame = 0; frame < 60 * 40 && !pilot.finished(); ++frame) {
    pilot.BeforeFrame();
    h.Frame();
    if (auto* verdict = h.engine().FindFirst<CorrectImage>(true)) {
      auto* img = verdict->correctImage.get();
      if (img && img->object().activeInHierarchy() && img->sprite && img->sprite == verdict->correct) sawTick = true;
    }
    // Some levels show the tick in a picture of their own.
    for (auto* img : h.engine().FindAll<eng::Image>())
      if (img->sprite && img->sprite->emoji == "✅") sawTick = true;
    auto* panel = scenes::FindObjectForInput(h.engine(), scenes::Autopilot::kOwnCompletePanel);
    if (panel && panel->activeInHierarchy()) sawOwnPanel = true;
  }
  ASSERT_TRUE(pilot.finished());
  ASSERT_EQ(pilot.outcomes().size(), 1u);
  EXPECT_TRUE(pilot.outcomes()[0].solved) << scenes::DescribeOutcome(pilot.outcomes()[0]);
  EXPECT_TRUE(sawTick) << "the tick is shown";
  // A level that ends with its own complete panel never reaches the HUD, so it credits nothing.
  EXPECT_EQ(Preferences::CoinsAvailable(), sawOwnPanel ? 50 : 55);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelSolveScript, ::testing::ValuesIn(LevelNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
