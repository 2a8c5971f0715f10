// The position-threshold levels played through the real input path: a drag short of its
// mark decides nothing and stays where it was left, one that reaches the mark wins once,
// with the sounds of each path.
#include <gtest/gtest.h>

#include "game/levels/Level14_BoyTaller.h"
#include "game/levels/Level25_SlideLeft.h"
#include "game/levels/Level64_Radish.h"
#include "game/levels/Level75_HiddenGirl.h"
#include "game/levels/LevelPlayFixture.h"

namespace {

class ThresholdLevel : public level_tests::LevelPlayFixture {
 protected:
  void ExpectUndecided() {
    h.Advance(1.0f);
    EXPECT_FALSE(Shown("VerdictImage"));
  }
};

TEST_F(ThresholdLevel, ArrowShortOfTheFlagStaysThereAndAtTheFlagWinsWithTheTickAfterATenth) {
  Start(scenes::LevelScene("Level25_SlideLeft"));
  auto& level = Script<Level25_SlideLeft>("Level25_SlideLeft");
  h.Drag(h.Get("Arrow"), {level.xLimit + 0.3f, Pos("Arrow").y, 0});
  EXPECT_TRUE(Played(*level.sound, level.sound->drag));
  ExpectUndecided();
  EXPECT_NEAR(Pos("Arrow").x, level.xLimit + 0.3f, 0.05f) << "a half-way slide stays half-way";
  h.Drag(h.Get("Arrow"), {level.xLimit - 1.0f, Pos("Arrow").y, 0});
  EXPECT_TRUE(level.isEnded);
  EXPECT_FALSE(level.arrowDrag->is_dragable);
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 0.2f));
  // Locked: a later drag leaves it where it won.
  eng::Vec3 won = Pos("Arrow");
  h.Drag(h.Get("Arrow"), {won.x + 2, won.y, 0});
  EXPECT_NEAR(Pos("Arrow").x, won.x, 1e-3f);
}

TEST_F(ThresholdLevel, RadishesWithBigLeavesComeOutSmallAndOnlyTheBiggestRootWins) {
  Start(scenes::LevelScene("Level64_Radish"));
  auto& level = Script<Level64_Radish>("Level64_Radish");
  auto top = [&](const char* name) { return h.Get(name).GetComponent<FixedDrag>()->limits.maxLimit; };
  // Pulled out: it stays out and can no longer be dragged; nothing is decided.
  for (const char* small : {"Radish0", "Radish2"}) {
    SCOPED_TRACE(small);
    h.Drag(h.Get(small), top(small) + eng::Vec3{0, 0.5f, 0});
    EXPECT_TRUE(Played(*level.sound, level.sound->radishPull));
    h.Frame();
    EXPECT_FALSE(h.Get(small).GetComponent<FixedDrag>()->is_dragable);
    ExpectUndecided();
  }
  // The biggest stopped 0.3 short of its top is still in the ground.
  h.Drag(h.Get("Radish1"), top("Radish1") - eng::Vec3{0, 0.3f, 0});
  ExpectUndecided();
  EXPECT_TRUE(level.biggestDrag->is_dragable);
  EXPECT_TRUE(Shown("FarmerBefore"));
  h.Drag(h.Get("Radish1"), top("Radish1"));
  h.Frame();
  EXPECT_TRUE(level.isEnded);
  EXPECT_FALSE(Shown("FarmerBefore"));
  EXPECT_TRUE(Shown("FarmerAfter"));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1));
}

TEST_F(ThresholdLevel, HiddenGirlGigglesAndHopsAtHerTopWhileTheAnimalsKeepCalling) {
  Start(scenes::LevelScene("Level75_HiddenGirl"));
  auto& level = Script<Level75_HiddenGirl>("Level75_HiddenGirl");
  // The cow and the sheep each call within 3 to 4 seconds of the start.
  EXPECT_TRUE(h.RunUntil([&] { return Played(*level.sound, level.sound->cow); }, 4.2f));
  EXPECT_TRUE(h.RunUntil([&] { return Played(*level.sound, level.sound->sheep); }, 4.2f));

  auto top = level.girlDrag->limits.maxLimit;
  h.Drag(h.Get("Girl"), top - eng::Vec3{0, 0.5f, 0});
  EXPECT_TRUE(Played(*level.sound, level.sound->drag));
  ExpectUndecided();
  EXPECT_TRUE(level.isChecking);
  h.Drag(h.Get("Girl"), top);
  h.Frame();
  EXPECT_FALSE(level.isChecking);
  EXPECT_TRUE(Played(*level.sound, level.sound->girlGiggle));
  EXPECT_TRUE(level.girlAnimator->enabled());
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1));
  EXPECT_EQ(level.RunningRoutineCount(), 2u) << "the animal calls keep running after the win";
}

// The chart slid down to its shadow wins; the items before it only choose the taller boy.
struct BoyCase {
  const char* item;  // dropped on the boy first; null: none
  const char* shown;
  const char* hidden;
};

class BoyTaller : public ThresholdLevel, public ::testing::WithParamInterface<BoyCase> {};

TEST_P(BoyTaller, ChartAtItsShadowMakesHimTallerInTheFormTheItemsChose) {
  const auto& c = GetParam();
  Start(scenes::LevelScene("Level14_BoyTaller"));
  auto& level = Script<Level14_BoyTaller>("Level14_BoyTaller");
  auto bottom = level.drag->limits.minLimit;
  if (c.item) {
    h.DragTo(h.Get(c.item), h.Get("Boy"));
    h.Frame();
    EXPECT_TRUE(level.isMuscular);
    EXPECT_NE(level.boyBodyImg->sprite, nullptr);
  }
  // 0.3 above the shadow: still the same boy.
  h.Drag(h.Get("HeightChart"), bottom + eng::Vec3{0, 0.3f, 0});
  ExpectUndecided();
  EXPECT_TRUE(Shown("BoyBefore"));
  h.Drag(h.Get("HeightChart"), bottom - eng::Vec3{0, 0.5f, 0});
  h.Frame();
  EXPECT_TRUE(level.isEnded);
  EXPECT_TRUE(Played(*level.sound, level.sound->boyLaugh));
  EXPECT_FALSE(Shown("BoyBefore"));
  EXPECT_TRUE(Shown(c.shown));
  EXPECT_FALSE(Shown(c.hidden));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1));
  for (auto& d : level.drags) EXPECT_FALSE(d->is_dragable);
}

INSTANTIATE_TEST_SUITE_P(Items, BoyTaller,
                         ::testing::Values(BoyCase{nullptr, "BoyAfter", "BoyAfterMuscular"},
                                           BoyCase{"Dumbbell", "BoyAfterMuscular", "BoyAfter"},
                                           BoyCase{"Protein", "BoyAfterMuscular", "BoyAfter"},
                                           BoyCase{"Milk", "BoyAfterMuscular", "BoyAfter"}));

}  // namespace
