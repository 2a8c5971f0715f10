// The plates level, played through the real input path: whatever the order of the taps, the
// boy ends with two plates and the girl with three, a plate meant for the girl goes to the
// boy while she holds two and he fewer, and the girl's third plate ends its roll to start the
// reveal.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/framework/Preferences.h"
#include "engine/ui/Button.h"
#include "game/levels/Level40k.h"
#include "game/levels/LevelPlayFixture.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr const char* kComplete = "Level Complete From Base Class";

class PlateLevelPlay : public level_tests::LevelPlayFixture {
 protected:
  void SetUp() override {
    LevelPlayFixture::SetUp();
    Start(scenes::LevelScene("Level40k"));
    level = h->FindFirst<Level40k>();
    ASSERT_NE(level, nullptr);
  }
  std::string Holder(int plate) {
    auto* parent = h.Get("Plate" + std::to_string(plate)).parent();
    return parent ? parent->name() : "";
  }
  Level40k* level = nullptr;
};

struct RoutingCase {
  const char* label;
  std::vector<int> taps;  // plate numbers, 1 to 5 (1 and 2 are meant for the boy)
  float gap;              // seconds between taps
  std::vector<const char*> holders;  // where plates 1 to 5 end
};

const RoutingCase kRoutings[] = {
    {"BoysPlatesFirst", {1, 2, 3, 4, 5}, 1.2f,
     {"BoyHandPos1", "BoyHandPos2", "GirlHandPos1", "GirlHandPos2", "GirlHandPos3"}},
    {"GirlsPlatesFirst", {3, 4, 5, 1, 2}, 1.2f,
     {"BoyHandPos2", "GirlHandPos3", "GirlHandPos1", "GirlHandPos2", "BoyHandPos1"}},
    {"RightToLeft", {5, 4, 3, 2, 1}, 1.2f,
     {"GirlHandPos3", "BoyHandPos2", "BoyHandPos1", "GirlHandPos2", "GirlHandPos1"}},
    {"Mixed", {5, 1, 4, 3, 2}, 1.2f,
     {"BoyHandPos1", "GirlHandPos3", "BoyHandPos2", "GirlHandPos2", "GirlHandPos1"}},
    // All five in flight at once: the routing is decided at each tap.
    {"AllAtOnce", {3, 4, 5, 1, 2}, 0.05f,
     {"BoyHandPos2", "GirlHandPos3", "GirlHandPos1", "GirlHandPos2", "BoyHandPos1"}},
};

class PlateRouting : public PlateLevelPlay, public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(PlateRouting, TwoPlatesForTheBoyThreeForTheGirl) {
  const auto& c = GetParam();
  for (int plate : c.taps) {
    h.Tap(h.Get("Plate" + std::to_string(plate)));
    h.Advance(c.gap);
  }
  h.Advance(1.5f);
  for (int plate = 1; plate <= 5; ++plate) EXPECT_EQ(Holder(plate), c.holders[plate - 1]) << "plate " << plate;
  EXPECT_EQ(level->leftInd, 2);
  EXPECT_EQ(level->rightInd, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(Shown("GirlHand" + std::to_string(i)));
    EXPECT_TRUE(Shown("GirlOpenHand" + std::to_string(i)));
  }
  for (int i = 1; i <= 2; ++i) {
    EXPECT_FALSE(Shown("BoyHand" + std::to_string(i)));
    EXPECT_TRUE(Shown("BoyOpenHand" + std::to_string(i)));
  }
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 4));
  h.Advance(2);
  EXPECT_EQ(h.log().Count(kComplete), 1u);
  EXPECT_EQ(Preferences::CoinsAvailable(), 55);
}

INSTANTIATE_TEST_SUITE_P(Orders, PlateRouting, ::testing::ValuesIn(kRoutings),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(PlateLevelPlay, APlateRollsWithItsLoopThenClinks) {
  h.Tap(h.Get("Plate1"));
  h.Advance(0.2f);
  EXPECT_TRUE(Playing(level->plateRolling));
  EXPECT_FALSE(Playing(level->plateDrop));
  h.Advance(0.4f);  // the roll takes 0.5 s
  EXPECT_FALSE(Playing(level->plateRolling));
  EXPECT_TRUE(Playing(level->plateDrop));
  EXPECT_NEAR(Pos("Plate1").x, Pos("LeftPos").x, 0.2f);
}

// Plate 3 rolls right across plate 4: a tap on plate 4 while plate 3 passes over it once
// went to the rolling plate and was lost.
TEST_F(PlateLevelPlay, ATapOnAPlateUnderARollingOneReachesIt) {
  h.Tap(h.Get("Plate3"));
  ASSERT_TRUE(h.RunUntil([&] { return std::fabs(Pos("Plate3").x - Pos("Plate4").x) < 0.15f; }, 1));
  h.TapScreen(h.ScreenOf(Pos("Plate4")));
  h.Frame();
  EXPECT_FALSE(h.Get("Plate4").GetComponent<eng::Button>()->interactable) << "plate 4 took the tap";
  EXPECT_EQ(level->rightInd, 2);
}

TEST_F(PlateLevelPlay, AServedPlateTakesNoSecondTap) {
  h.Tap(h.Get("Plate1"));
  h.Advance(1.2f);
  h.Tap(h.Get("Plate1"));
  h.Advance(1.2f);
  EXPECT_EQ(level->leftInd, 1);
  EXPECT_EQ(Holder(1), "BoyHandPos1");
}

TEST_F(PlateLevelPlay, TheRevealStartsWhenTheGirlsThirdPlateEndsItsRoll) {
  for (int plate : {1, 2, 3, 4}) {
    h.Tap(h.Get("Plate" + std::to_string(plate)));
    h.Advance(1.2f);
  }
  EXPECT_EQ(level->RunningRoutineCount(), 0u);
  h.Tap(h.Get("Plate5"));
  ASSERT_TRUE(h.RunUntil([&] { return level->RunningRoutineCount() > 0; }, 1));
  // The roll is over and the plate is still on its way to her hand.
  EXPECT_NEAR(Pos("Plate5").x, Pos("RightPos").x, 0.05f);
  EXPECT_EQ(Holder(5), "Plates");
  h.Advance(0.4f);
  EXPECT_FALSE(Shown("AlienHead"));
  h.Advance(0.15f);
  EXPECT_TRUE(Shown("AlienHead"));
  EXPECT_EQ(Holder(5), "GirlHandPos3");
  const auto* face = h.Get("BoyMouth").GetComponent<eng::SpriteRenderer>();
  EXPECT_NE(face->sprite, level->boySadMouth);
  h.Advance(0.7f);  // 1.25 s: the boy's surprise
  EXPECT_TRUE(Playing(level->boyHuh));
  EXPECT_EQ(face->sprite, level->boySadMouth);
  EXPECT_FALSE(TickShown());
  h.Advance(0.5f);  // 1.75 s
  EXPECT_TRUE(TickShown());
  EXPECT_NEAR(Pos("Boy").y, Pos("BoyJumpPos").y, 0.02f);
}

}  // namespace
