// The sun-and-cloud levels played through the real input path: the cloud count, the traps
// that end in the cross and a reload, and the sounds of each path.
#include <gtest/gtest.h>

#include "game/framework/Preferences.h"
#include "game/levels/Level18_Blossom.h"
#include "game/levels/Level2_DogWakeLevel.h"
#include "game/levels/Level44_RealShadow.h"
#include "game/levels/LevelPlayFixture.h"

namespace {

class CloudLevel : public level_tests::LevelPlayFixture {
 protected:
  bool Reloaded(const std::string& scene) { return h->activeSceneName() == scene && !CrossShown(); }
};

TEST_F(CloudLevel, DogCountsEachCloudOverTheSunAndWakesOnTheLastOneOff) {
  Start(scenes::LevelScene("Level2_DogWakeLevel"));
  auto& level = Script<Level2_DogWakeLevel>("Level2_DogWakeLevel");
  h.Frame();
  EXPECT_EQ(level.cloudCount, 3);
  // Off and back on: one down, one up, no win.
  eng::Vec3 home = Pos("Cloud0");
  // Moving the cloud here takes the count from 3 to 2, and putting it back at the saved home
  // position returns it to 3. The count therefore follows where the clouds are now, not how many
  // drags were made.
  h.Drag(h.Get("Cloud0"), {-1.7f, 2.6f, 0});
  h.Advance(0.2f);
  EXPECT_EQ(level.cloudCount, 2);
  h.Drag(h.Get("Cloud0"), home);
  h.Advance(0.2f);
  EXPECT_EQ(level.cloudCount, 3);
  PlaySolveScript();
  EXPECT_EQ(level.cloudCount, 0);
  EXPECT_TRUE(Played(*level.sound, level.sound->dogBark));
  EXPECT_TRUE(Shown("DogAwake"));
  EXPECT_FALSE(Shown("DogSleeping"));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 2));
}

TEST_F(CloudLevel, BlossomOpensOnlyWhenTheLastCloudLeavesTheSun) {
  Start(scenes::LevelScene("Level18_Blossom"));
  auto& level = Script<Level18_Blossom>("Level18_Blossom");
  h.Frame();
  ASSERT_EQ(level.cloudCount, 3);
  h.Drag(h.Get("Cloud0"), {-1.8f, 0.3f, 0});
  h.Drag(h.Get("Cloud1"), {1.7f, 2.5f, 0});
  h.Advance(2.5f);
  EXPECT_EQ(level.cloudCount, 1);
  EXPECT_FALSE(Shown("Rays"));
  EXPECT_TRUE(Shown("FallingParticles"));
  h.Drag(h.Get("Cloud2"), {1.8f, 0.9f, 0});
  h.Frame();
  EXPECT_TRUE(Shown("Rays"));
  EXPECT_FALSE(Shown("FallingParticles"));
  EXPECT_TRUE(Played(*level.sound, level.sound->shine));
  EXPECT_FALSE(level.clouds[0]->is_dragable);
  // The cloud left the sun during the drag, a little before the release.
  h.Advance(1.4f);
  EXPECT_FALSE(TickShown()) << "the tick comes 2 s after the win";
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 0.8f));
  EXPECT_TRUE(Shown("Flower/Bloom"));
  // The completion (coins, then the end screen) once began a second after the win, under
  // which the tick at 2 s was never seen: it now begins with the tick.
  EXPECT_FALSE(Shown("CoinAnimator")) << "the tick is seen before the completion";
  EXPECT_EQ(h.log().Count("Level Complete!"), 0u);
  EXPECT_TRUE(h.RunUntil([&] { return Shown("EndScreen"); }, 3.0f));
  EXPECT_EQ(h.log().Count("Level Complete!"), 1u);
}

TEST_F(CloudLevel, RealShadowOnlyTheFirstShadowTapCounts) {
  Start(scenes::LevelScene("Level44_RealShadow"));
  auto& level = Script<Level44_RealShadow>("Level44_RealShadow");
  EXPECT_FALSE(Shown("RealShadow")) << "no sun, no shadow";
  // Any shadow tap ends the round, even a wrong one made while all three clouds are still in
  // place.
  h.Tap("ShadowLeft");
  h.Advance(0.1f);
  EXPECT_TRUE(level.isEnded);
  EXPECT_FALSE(level.cloudDrags[0]->is_dragable);
  h.Drag(h.Get("Cloud0"), {-1.9f, 0.4f, 0});
  EXPECT_EQ(level.clouds, 3) << "the clouds are frozen after the verdict";
  EXPECT_TRUE(h.RunUntil([&] { return CrossShown(); }, 1));
  // This second tap, on the other shadow, comes after the verdict and must not turn the loss into
  // a win; the missing tick below confirms it.
  h.Tap("ShadowRight");
  // From here on the level reference belongs to the scene that was replaced, so the remaining
  // checks go through the fixture and the preferences.
  EXPECT_TRUE(h.RunUntil([&] { return !CrossShown() && !Shown("RealShadow"); }, 2.5f)) << "reloaded";
  EXPECT_FALSE(TickShown());
  EXPECT_EQ(Preferences::CoinsAvailable(), 50);
}

TEST_F(CloudLevel, RealShadowAppearsWithTheSunAndWins) {
  Start(scenes::LevelScene("Level44_RealShadow"));
  auto& level = Script<Level44_RealShadow>("Level44_RealShadow");
  PlaySolveScript();
  EXPECT_EQ(level.clouds, 0);
  EXPECT_TRUE(Shown("Rays"));
  EXPECT_TRUE(Played(*level.sound, level.sound->laugh));
  h.Tap("ShadowLeft");  // too late to count
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1.5f));
  EXPECT_TRUE(h.RunUntil([&] { return Shown("Girl/Happy"); }, 0.5f));
  EXPECT_FALSE(CrossShown());
}

// The ball and the horn look like ways to wake a dog; either one makes it angry.
struct DogTrap {
  // Becomes the last part of the test name, so it must be unique in the table and hold just
  // letters, digits or underscores, as GoogleTest requires.
  const char* label;
  const char* thing;
  // True when the air horn must sound; the check compares both ways, so the ball fails the test if
  // it sets the horn off.
  bool horn;
};

class DogTraps : public CloudLevel, public ::testing::WithParamInterface<DogTrap> {};

TEST_P(DogTraps, AngryDogCrossAndReload) {
  Start(scenes::LevelScene("Level2_DogWakeLevel"));
  auto& level = Script<Level2_DogWakeLevel>("Level2_DogWakeLevel");
  h.DragTo(h.Get(GetParam().thing), h.Get("Dog"));
  h.Advance(0.35f);
  EXPECT_EQ(Played(*level.sound, level.sound->airHorn), GetParam().horn);
  EXPECT_TRUE(h.RunUntil([&] { return Shown("DogAngry"); }, 1));
  EXPECT_FALSE(Shown("DogSleeping"));
  EXPECT_FALSE(level.dragObjects[0]->is_dragable) << "the clouds are frozen";
  EXPECT_TRUE(h.RunUntil([&] { return CrossShown(); }, 1));
  // The sleeping dog was hidden when the angry one appeared, so seeing it again without the cross
  // marks the fresh level.
  EXPECT_TRUE(h.RunUntil([&] { return Shown("DogSleeping") && !CrossShown(); }, 3)) << "reloaded";
  EXPECT_EQ(Preferences::CoinsAvailable(), 50);
}

INSTANTIATE_TEST_SUITE_P(Level2, DogTraps,
                         ::testing::Values(DogTrap{"FootBall", "FootBall", false}, DogTrap{"Horn", "Horn", true}),
                         [](const ::testing::TestParamInfo<DogTrap>& p) { return std::string(p.param.label); });

}  // namespace
