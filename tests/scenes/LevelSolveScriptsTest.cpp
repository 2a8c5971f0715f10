// Every level of the list is solved by its own solve script through the real input path:
// the tick shows, the end screen comes up, the level's 5 coins are credited once, the level
// reports its completion at most once and never leaves by itself (only Next does that).
// A level that ends with a complete panel of its own never reaches the HUD, so it credits
// nothing and shows no end screen.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "game/framework/CorrectImage.h"
#include "game/framework/Preferences.h"
#include "scenes/Autopilot.h"
#include "scenes/LevelTexts.h"
#include "scenes/SceneCatalog.h"
#include "support/Harness.h"

namespace {

std::vector<std::string> LevelNames() {
  std::vector<std::string> names;
  for (auto& e : scenes::LevelScenes()) names.push_back(e.name);
  return names;
}

// What the player has seen so far, looked at every frame.
struct Seen {
  bool tick = false;
  bool ownPanel = false;
  void Look(eng::Engine& engine) {
    if (auto* verdict = engine.FindFirst<CorrectImage>(true)) {
      auto* img = verdict->correctImage.get();
      if (img && img->object().activeInHierarchy() && img->sprite && img->sprite == verdict->correct) tick = true;
    }
    // Some levels show the tick in a picture of their own.
    for (auto* img : engine.FindAll<eng::Image>())
      if (img->sprite && img->sprite->emoji == "✅") tick = true;
    auto* panel = scenes::FindObjectForInput(engine, scenes::Autopilot::kOwnCompletePanel);
    if (panel && panel->activeInHierarchy()) ownPanel = true;
  }
};

class LevelSolveScript : public ::testing::TestWithParam<std::string> {};

TEST_P(LevelSolveScript, WinsOnceWithTickEndScreenAndFiveCoins) {
  testing_support::Harness h;
  scenes::RegisterAllScenes(h.engine());
  auto levels = scenes::LevelScenes();
  int number = 0;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].name == GetParam()) number = static_cast<int>(i) + 1;
  ASSERT_GT(number, 0);
  const auto& entry = levels[static_cast<size_t>(number - 1)];
  ASSERT_FALSE(entry.solve.empty()) << "a level needs a solve script";
  const auto* texts = scenes::FindLevelText(GetParam());
  ASSERT_NE(texts, nullptr) << "a level needs its question and hint in the level list";
  EXPECT_EQ(entry.hint, texts->hint);

  Preferences::isPause = false;
  Preferences::iskeyboardInput = true;
  Preferences::SetCurrentLevelNumber(number);
  h.Load(GetParam());
  h.Frame();
  ASSERT_EQ(Preferences::CoinsAvailable(), 50);
  // (A level may move the question line or hide it behind a question of its own.)
  std::string shownQuestion;
  for (auto* text : h->FindAll<eng::Text>(true))
    if (text->object().name() == "Question") shownQuestion = text->text;
  EXPECT_EQ(shownQuestion, texts->question) << "the question line holds the level's own question";

  Seen seen;
  scenes::ScriptRunner runner(h.engine(), entry.solve);
  for (int frame = 0; frame < 60 * 30 && !runner.done(); ++frame) {
    runner.BeforeFrame();
    h.Frame();
    seen.Look(h.engine());
  }
  ASSERT_TRUE(runner.done()) << "solve script did not finish";
  ASSERT_TRUE(runner.error().empty()) << runner.error();
  auto endScreen = [&] { return h.Find("EndScreen") && h.Find("EndScreen")->activeInHierarchy(); };
  h.RunUntil(
      [&] {
        seen.Look(h.engine());
        return (seen.tick && endScreen() && Preferences::CoinsAvailable() == 55) || seen.ownPanel;
      },
      6);
  EXPECT_TRUE(seen.tick) << "the tick is shown";
  if (!seen.ownPanel) {
    EXPECT_TRUE(endScreen()) << "no end screen";
  }
  h.Advance(3);
  EXPECT_EQ(Preferences::CoinsAvailable(), seen.ownPanel ? 50 : 55) << "credited once";
  EXPECT_LE(h.log().Count("Level Complete!") + h.log().Count("Level Complete From Base Class"), 1u)
      << "at most one completion line";
  if (!seen.ownPanel) {
    EXPECT_EQ(h.log().Count("Level Complete!") + h.log().Count("Level Complete From Base Class"), 1u);
  }
  EXPECT_EQ(h->activeSceneName(), GetParam()) << "the level never leaves by itself";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelSolveScript, ::testing::ValuesIn(LevelNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
