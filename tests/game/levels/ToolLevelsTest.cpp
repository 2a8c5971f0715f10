// The tool and chain levels played through the real input path: the order of use that
// wins, the order that ends in the cross and a reload, and the sounds on their way.
#include <gtest/gtest.h>

#include "game/framework/Preferences.h"
#include "game/levels/Level15_BoatCross.h"
#include "game/levels/Level17_DinosaurBall.h"
#include "game/levels/Level19_FireBurn.h"
#include "game/levels/Level71_SaveHer.h"
#include "game/levels/Level73_DrinkSoup.h"
#include "game/levels/Level76_Exit.h"
#include "game/levels/LevelPlayFixture.h"

namespace {

// Adds to the shared level fixture a check for looping sounds, which several tests poll with
// h.RunUntil so that the start or end of a loop marks a step of the scene.
class ToolLevel : public level_tests::LevelPlayFixture {
 protected:
  // Looks the loop up by its clip. A missing entry, an empty source and a stopped source all give
  // false, so a false result alone cannot tell a loop that ended from one that never began. Tests
  // that expect a loop to end therefore first assert that it plays.
  static bool LoopPlaying(const SoundManager& sounds, const SoundData& data) {
    auto it = sounds.loopingSfxSources.find(data.clip);
    return it != sounds.loopingSfxSources.end() && it->second && it->second->isPlaying();
  }
};

TEST_F(ToolLevel, BoatWaitsForEveryCloudThenRainsAndSails) {
  Start(scenes::LevelScene("Level15_BoatCross"));
  auto& level = Script<Level15_BoatCross>("Level15_BoatCross");
  // Taken before any cloud moves, as the baseline for the distance sailed at the end.
  eng::Vec3 boat = Pos("Boat/Hull");
  // Dropped outside the band over the river: it stays there and still moves.
  h.Drag(h.Get("Cloud0"), {-1.8f, 1.9f, 0});
  h.Advance(0.3f);
  EXPECT_TRUE(level.clouds[0]->is_dragable);
  // Almost only the height differs from the first drop: y goes from 1.9 to 0.5, which brings the
  // cloud into the band.
  h.Drag(h.Get("Cloud0"), {-1.7f, 0.5f, 0});
  h.Drag(h.Get("Cloud1"), {0.0f, 0.4f, 0});
  // Gives the scene a full second to start wrongly with two clouds, so that the check on the
  // darkness means something.
  h.Advance(1);
  EXPECT_FALSE(level.clouds[0]->is_dragable) << "placed";
  EXPECT_FALSE(Shown("Darkness")) << "one cloud is still missing";
  h.Drag(h.Get("Cloud2"), {1.7f, 0.5f, 0});
  h.Frame();
  EXPECT_TRUE(Shown("Darkness"));
  EXPECT_FALSE(Shown("SunBg"));
  EXPECT_TRUE(h.RunUntil([&] { return Shown("Rain"); }, 0.7f));
  EXPECT_TRUE(LoopPlaying(*level.sound, level.sound->rain));
  // The end of the rain loop serves as the signal for departure; the 3.5 s allowed for the tick
  // count from there.
  EXPECT_TRUE(h.RunUntil([&] { return !LoopPlaying(*level.sound, level.sound->rain); }, 2.5f)) << "the boat sets off";
  EXPECT_TRUE(Played(*level.sound, level.sound->thunder));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 3.5f));
  EXPECT_GT(Pos("Boat/Hull").x, boat.x + 3) << "it reached the village";
}

TEST_F(ToolLevel, DinosaurKeepsItsBallUntilStartled) {
  Start(scenes::LevelScene("Level17_DinosaurBall"));
  h.DragTo(h.Get("Hand"), h.Get("Dinosaur"));
  h.Frame();
  EXPECT_FALSE(Shown("Hand/Ball"));
  EXPECT_TRUE(h.RunUntil([&] { return CrossShown(); }, 1));
  // Dropped while the cross is up, so this checks that the right item cannot rescue an attempt
  // already lost.
  h.DragTo(h.Get("ExclamMark"), h.Get("Dinosaur"));  // too late: frozen
  EXPECT_FALSE(Shown("ExclamDinosaur"));
  EXPECT_TRUE(CrossShown());
  EXPECT_TRUE(h.RunUntil([&] { return !CrossShown() && Shown("ExclamMark"); }, 2)) << "reloaded";
  // A win leaves 55 coins in the staged level tests, so 50 shows that the lost attempt paid
  // nothing.
  EXPECT_EQ(Preferences::CoinsAvailable(), 50);
}

TEST_F(ToolLevel, DinosaurGivesTheBallAfterTheExclamation) {
  Start(scenes::LevelScene("Level17_DinosaurBall"));
  h.DragTo(h.Get("ExclamMark"), h.Get("Dinosaur"));
  h.Frame();
  EXPECT_TRUE(Shown("ExclamDinosaur"));
  EXPECT_FALSE(Shown("ExclamMark"));
  h.DragTo(h.Get("Hand"), h.Get("Dinosaur"));
  h.Frame();
  EXPECT_TRUE(Shown("Hand/Ball"));
  EXPECT_TRUE(Shown("DinosaurEnd"));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1.5f));
  // Checked after the tick, so the same hand drop that loses without the exclamation has not
  // raised the cross here.
  EXPECT_FALSE(CrossShown());
}

TEST_F(ToolLevel, FireValveAnswersOnlyOnceTheStoveIsMoved) {
  Start(scenes::LevelScene("Level19_FireBurn"));
  auto& level = Script<Level19_FireBurn>("Level19_FireBurn");
  EXPECT_TRUE(LoopPlaying(*level.sound, level.sound->fireBurn));
  h.Tap("Knob");  // under the stove: the press lands on the stove
  // A valve that had taken the tap would have had a second to start its animator and clear the
  // alert.
  h.Advance(1);
  EXPECT_FALSE(level.handleAnimator->enabled());
  EXPECT_TRUE(Shown("Alert"));
  h.Drag(h.Get("Stove"), Pos("Stove") + eng::Vec3{1.8f, 0, 0});
  EXPECT_FALSE(level.stove->is_dragable) << "it stays aside";
  h.Tap("Knob");
  EXPECT_TRUE(Played(*level.sound, level.sound->tapSpin));
  EXPECT_FALSE(Shown("Alert"));
  // Must come straight after the tap, before any time is advanced, because the loop is expected to
  // stop within the next second.
  EXPECT_TRUE(LoopPlaying(*level.sound, level.sound->fireBurn)) << "until the valve has turned";
  EXPECT_TRUE(h.RunUntil([&] { return !LoopPlaying(*level.sound, level.sound->fireBurn); }, 1));
  EXPECT_TRUE(Played(*level.sound, level.sound->fireExtinguish));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 2));
  // The flame is a child of the stove and moved aside with it; its scale near 0 shows that it has
  // shrunk away.
  EXPECT_NEAR(h.Get("Stove/Fire").transform().localScale().x, 0, 0.05f);
}

TEST_F(ToolLevel, ExitBucketPutsOutTheFireStepByStep) {
  Start(scenes::LevelScene("Level76_Exit"));
  auto& level = Script<Level76_Exit>("Level76_Exit");
  EXPECT_TRUE(LoopPlaying(*level.sound, level.sound->fire));
  eng::Vec3 home = Pos("Bucket");
  h.Drag(h.Get("Bucket"), {-1.5f, -2.5f, 0});  // not on the fire: back home
  h.Advance(0.7f);
  EXPECT_NEAR(Pos("Bucket").x, home.x, 1e-3f);
  h.DragTo(h.Get("Bucket"), h.Get("Fire"));
  h.Advance(0.6f);
  // The drop on the fire must replace the glide home seen after the miss, hence the comparison
  // with BucketPoint and not with the starting place.
  EXPECT_NEAR(Pos("Bucket").x, Pos("BucketPoint").x, 0.05f) << "at the pouring spot, not gliding home";
  EXPECT_FALSE(level.bucket->is_dragable);
  EXPECT_TRUE(h.RunUntil([&] { return Shown("Bucket/WaterParticle"); }, 1));
  EXPECT_FALSE(LoopPlaying(*level.sound, level.sound->fire));
  EXPECT_TRUE(Played(*level.sound, level.sound->waterOnFire));
  EXPECT_TRUE(h.RunUntil([&] { return Shown("BoyAfter"); }, 2));
  EXPECT_FALSE(Shown("BoyBefore"));
  // Fixes the order: the boy's picture changes first and the tick follows within 2 s.
  EXPECT_FALSE(TickShown());
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 2));
  // "Help the boy get out!": he has left through the door by the time the tick is up.
  h.Advance(0.3f);
  EXPECT_NEAR(Pos("BoyAfter").x, Pos("Door").x, 0.05f);
  // Standing at the door's x is not enough; the scale below 0.05 shows that he has shrunk out of
  // sight there.
  EXPECT_LT(h.Get("BoyAfter").transform().localScale().x, 0.05f) << "through the door";
}

TEST_F(ToolLevel, SaveHerDecoysBreakAndJumpHomeAndTheCryingEndsForGood) {
  Start(scenes::LevelScene("Level71_SaveHer"));  // with its own crying recipe
  auto& level = Script<Level71_SaveHer>("Level71_SaveHer");
  // The crying loop is keyed by a bare clip, not by a SoundData, so LoopPlaying does not fit and
  // the lambda below repeats its lookup on the global manager.
  auto* sounds = SoundManager::Instance.get();
  ASSERT_NE(sounds, nullptr);
  auto crying = [&] {
    auto it = sounds->loopingSfxSources.find(level.girlCryingClip);
    return it != sounds->loopingSfxSources.end() && it->second && it->second->isPlaying();
  };
  EXPECT_TRUE(h.RunUntil(crying, 1));
  for (const char* decoy : {"Cape", "Tool"}) {
    SCOPED_TRACE(decoy);
    eng::Vec3 home = Pos(decoy);
    // Kept so that a changed sprite can prove the break without naming the broken picture.
    auto before = h.Get(decoy).GetComponent<eng::SpriteRenderer>()->sprite;
    h.DragTo(h.Get(decoy), h.Get("Eyes"));
    h.Advance(1.2f);
    EXPECT_NE(h.Get(decoy).GetComponent<eng::SpriteRenderer>()->sprite, before) << "broken";
    EXPECT_NEAR(Pos(decoy).x, home.x, 0.02f) << "back home";
    EXPECT_NEAR(Pos(decoy).y, home.y, 0.02f);
    h.Drag(h.Get(decoy), {0, 0, 0});
    h.Advance(0.6f);
    EXPECT_NEAR(Pos(decoy).y, home.y, 0.02f) << "a broken one no longer moves";
  }
  // Both decoys are spent by now, and neither has won or lost the level.
  EXPECT_FALSE(TickShown());
  EXPECT_FALSE(CrossShown());
  // Runs on the same attempt, so it also shows that the level can still be solved after both
  // decoys are broken.
  PlaySolveScript();
  EXPECT_FALSE(crying());
  h.Advance(2);
  EXPECT_FALSE(crying()) << "her crying animation loops on, the sound does not come back";
  EXPECT_TRUE(Shown("GirlHappy"));
  EXPECT_FALSE(Shown("Girl"));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1));
}

TEST_F(ToolLevel, DrinkSoupGivenBeforeSheIsFreedIsWrong) {
  // No reference to the level script is taken here, since the reload replaces the level and would
  // leave it dangling.
  Start(scenes::LevelScene("Level73_DrinkSoup"));
  h.DragTo(h.Get("Soup"), h.Get("Girl"));
  EXPECT_TRUE(h.RunUntil([&] { return CrossShown(); }, 1));
  h.DragTo(h.Get("Hammer"), h.Get("Girl"));  // too late
  EXPECT_TRUE(h.RunUntil([&] { return !CrossShown() && Shown("Hammer"); }, 2)) << "reloaded";
  // The late hammer must leave no trace in the reloaded level: the girl is not freed.
  EXPECT_FALSE(Shown("GirlAfter"));
  EXPECT_EQ(Preferences::CoinsAvailable(), 50);
}

TEST_F(ToolLevel, DrinkSoupAfterTheVaseIsBrokenWins) {
  Start(scenes::LevelScene("Level73_DrinkSoup"));
  auto& level = Script<Level73_DrinkSoup>("Level73_DrinkSoup");
  h.DragTo(h.Get("Hammer"), h.Get("Girl"));
  h.Advance(0.3f);
  EXPECT_TRUE(Played(*level.sound, level.sound->vaseHit));
  EXPECT_TRUE(Shown("GirlAfter"));
  h.DragTo(h.Get("Soup"), h.Get("Girl"));
  h.Advance(0.6f);
  // The soup was dropped on the girl but has to settle at SoupTarget before the drinking loop is
  // awaited.
  EXPECT_NEAR(Pos("Soup").x, Pos("SoupTarget").x, 0.05f);
  EXPECT_TRUE(h.RunUntil([&] { return LoopPlaying(*level.sound, level.sound->drink); }, 1.5f));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1.5f));
  EXPECT_FALSE(CrossShown());
}

}  // namespace
