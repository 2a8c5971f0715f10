// The single-action levels played through the real input path: each solve script wins
// (tick, end screen, five coins), and the drops and taps that are not the answer change nothing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Graphic.h"
#include "game/framework/Preferences.h"
#include "scenes/Autopilot.h"
#include "scenes/levels/Level1_DonutLevel.h"
#include "scenes/levels/Level22_WatermelonRed.h"
#include "scenes/levels/Level26_GreenBall.h"
#include "scenes/levels/Level31_TurnOffKettle.h"
#include "scenes/levels/Level77_Hexagon.h"
#include "scenes/levels/Level7_NumberPlus.h"
#include "scenes/levels/Level8_FindPassword.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

struct LevelCase {
  const char* label;
  std::function<scenes::SceneEntry()> entry;
};

class LevelPlay : public ::testing::Test {
 protected:
  void SetUp() override { Preferences::isPause = false; }

  void Start(const scenes::SceneEntry& entry) {
    entry_ = entry;
    h.Register(entry.name, entry.build);
    h.Load(entry.name);
    h.Frame();
  }
  // Plays the level's solve script to its last input.
  void PlaySolveScript() {
    scenes::ScriptRunner runner(h.engine(), entry_.solve);
    for (int i = 0; i < 60 * 20 && !runner.done(); ++i) {
      runner.BeforeFrame();
      h.Frame();
    }
    ASSERT_TRUE(runner.done()) << "solve script did not finish";
    ASSERT_TRUE(runner.error().empty()) << runner.error();
  }
  bool Shown(const std::string& name) {
    auto* o = h.Find(name);
    return o && o->activeInHierarchy();
  }
  bool TickShown() {
    auto* o = h.Find("VerdictImage");
    if (!o || !o->activeInHierarchy()) return false;
    auto* image = o->GetComponent<eng::Image>();
    return image && image->sprite && image->sprite->emoji == "✅";
  }
  eng::Vec3 Pos(const std::string& name) { return h.Get(name).transform().position(); }

  Harness h;
  scenes::SceneEntry entry_;
};

class LevelWins : public LevelPlay, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelWins, SolveScriptShowsTheTickTheEndScreenAndCreditsFiveCoins) {
  Start(GetParam().entry());
  ASSERT_EQ(Preferences::CoinsAvailable(), 50);
  EXPECT_FALSE(TickShown());
  EXPECT_FALSE(Shown("EndScreen"));
  PlaySolveScript();
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 2)) << "no tick";
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 4)) << "no end screen";
  EXPECT_TRUE(h.RunUntil([&] { return Preferences::CoinsAvailable() == 55; }, 3));
  h.Advance(2);
  EXPECT_EQ(Preferences::CoinsAvailable(), 55) << "credited once";
  EXPECT_EQ(h->activeSceneName(), entry_.name) << "the level never leaves by itself";
}

INSTANTIATE_TEST_SUITE_P(SingleAction, LevelWins,
                         ::testing::Values(LevelCase{"Donut", scenes::Level1_DonutLevelEntry},
                                           LevelCase{"NumberPlus", scenes::Level7_NumberPlusEntry},
                                           LevelCase{"FindPassword", scenes::Level8_FindPasswordEntry},
                                           LevelCase{"WatermelonRed", scenes::Level22_WatermelonRedEntry},
                                           LevelCase{"GreenBall", scenes::Level26_GreenBallEntry},
                                           LevelCase{"TurnOffKettle", scenes::Level31_TurnOffKettleEntry},
                                           LevelCase{"Hexagon", scenes::Level77_HexagonEntry}),
                         [](const ::testing::TestParamInfo<LevelCase>& p) { return std::string(p.param.label); });

// --- Level 7 ---

TEST_F(LevelPlay, NumberPlus_FiveAppearsWhereTheNumbersMeet) {
  Start(scenes::Level7_NumberPlusEntry());
  EXPECT_FALSE(Shown("Five"));
  eng::Vec3 three = Pos("Three");
  h.DragTo(h.Get("Two"), h.Get("Three"));
  h.Frame();
  EXPECT_FALSE(Shown("Two"));
  EXPECT_FALSE(Shown("Three"));
  ASSERT_TRUE(Shown("Five"));
  EXPECT_TRUE(Shown("Cloud"));
  EXPECT_NEAR(Pos("Five").x, three.x, 0.3f);
  EXPECT_NEAR(Pos("Five").y, three.y, 0.3f);
}

TEST_F(LevelPlay, NumberPlus_ADropAwayFromTheOtherNumberGlidesBack) {
  Start(scenes::Level7_NumberPlusEntry());
  eng::Vec3 home = Pos("Two");
  h.Drag(h.Get("Two"), {1.5f, 1.5f, 0});
  h.Advance(0.8f);
  EXPECT_NEAR(Pos("Two").x, home.x, 1e-3f);
  EXPECT_NEAR(Pos("Two").y, home.y, 1e-3f);
  EXPECT_FALSE(Shown("Five"));
  EXPECT_FALSE(Shown("VerdictImage"));
  h.Advance(2);
  EXPECT_FALSE(Shown("EndScreen"));
  EXPECT_EQ(Preferences::CoinsAvailable(), 50);
}

}  // namespace
