// The hair cut evenly (lift her first, then the strands) and the earth turned so that its
// moon takes the asteroid, played through the real input path.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/Level69_CutEvenly.h"
#include "game/levels/Level70_ProtectEarth.h"
#include "LevelPlayFixture.h"

namespace {

class CutPlay : public level_tests::LevelPlayFixture {
 protected:
  void SetUp() override {
    LevelPlayFixture::SetUp();
    Start(scenes::LevelScene("Level69_CutEvenly"));
    level = h->FindFirst<Level69_CutEvenly>();
  }
  // Lifts the girl by `rise` from where she sits.
  void Lift(float rise) {
    h.Drag(h.Get("Girl"), Pos("Girl") + eng::Vec3{0, rise, 0}, 0.5f);
    h.Frame();
  }
  eng::Vec3 StrandEnd(int i) { return Pos("Strand" + std::to_string(i)); }
  // The scissors put beside the strands' ends, then swept across them at the height of the
  // last one (a cut end drops away).
  void SweepStrands(int from, int to) {
    const eng::Vec3 b = StrandEnd(to);
    const eng::Vec3 a{StrandEnd(from).x, b.y, 0};
    const float side = b.x > a.x ? -0.9f : 0.9f;
    h.Drag(h.Get("Scissors"), a + eng::Vec3{side, 0, 0});
    h.Drag(h.Get("Scissors"), b, 1.0f);
    h.Frame();
  }
  eng::Handle<Level69_CutEvenly> level;
};

TEST_F(CutPlay, Level69_ScissorsOnHerHairBeforeSheIsUpLoseAtOnce) {
  h.Drag(h.Get("Scissors"), Pos("Girl") + eng::Vec3{0, 1.0f, 0});
  EXPECT_TRUE(Shown("Angry"));
  EXPECT_FALSE(Shown("Calm"));
  EXPECT_FALSE(level->scissorDrag->is_dragable);
  EXPECT_FALSE(level->girlDrag->is_dragable) << "both drags stop";
  EXPECT_FALSE(Playing(level->sound->scissors.clip));
  EXPECT_TRUE(h.RunUntil([&] { return CrossShown(); }, 0.6f));
  h.Advance(1.2f);
  EXPECT_FALSE(level) << "reloaded";
  EXPECT_TRUE(Shown("Calm"));
}

TEST_F(CutPlay, Level69_LiftedNotQuiteToTheTopIsStillTooEarly) {
  Lift(level->girlDrag->limits.maxLimit.y - Pos("Girl").y - 0.3f);
  EXPECT_FALSE(level->isGirlAtPoint);
  SweepStrands(5, 1);
  EXPECT_TRUE(Shown("Angry"));
}

TEST_F(CutPlay, Level69_AtTheTopEveryStrandCutOnceWins) {
  Lift(3.0f);
  EXPECT_TRUE(level->isGirlAtPoint);
  EXPECT_FALSE(level->girlDrag->is_dragable) << "she stays up there";
  SweepStrands(5, 3);
  EXPECT_GE(level->hairCount, 3);
  EXPECT_LT(level->hairCount, 5);
  EXPECT_TRUE(Shown("HairBits4"));
  EXPECT_EQ(h.Get("HairBits4").transform().parent(), nullptr) << "the cut bits fall where they were cut";
  SweepStrands(4, 1);
  EXPECT_EQ(level->hairCount, 5) << "strands passed twice count once";
  EXPECT_TRUE(Shown("Calm"));
  EXPECT_FALSE(Shown("LongHair"));
  EXPECT_TRUE(Shown("ShortHair"));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 2.0f));
  EXPECT_TRUE(Played(*level->sound, level->sound->girlWoho));
  EXPECT_FALSE(Shown("Scissors"));
}

class EarthPlay : public level_tests::LevelPlayFixture {
 protected:
  void SetUp() override {
    LevelPlayFixture::SetUp();
    Start(scenes::LevelScene("Level70_ProtectEarth"));
    level = h->FindFirst<Level70_ProtectEarth>();
  }
  eng::Handle<Level70_ProtectEarth> level;
};

TEST_F(EarthPlay, Level70_LeftAloneTheAsteroidHitsTheEarthAndTheLevelReloads) {
  EXPECT_TRUE(Playing(level->sound->asteroidFalling.clip));
  ASSERT_TRUE(h.RunUntil([&] { return !Shown("Asteroid"); }, 10));
  EXPECT_FALSE(level->earthImage->enabled());
  EXPECT_TRUE(Shown("Explosion"));
  EXPECT_TRUE(Shown("Moon"));
  EXPECT_TRUE(Played(*level->sound, level->sound->earthImpact));
  EXPECT_FALSE(Playing(level->sound->asteroidFalling.clip));
  EXPECT_FALSE(level->rotationEffector->enabled()) << "no more turning";
  EXPECT_TRUE(h.RunUntil([&] { return CrossShown(); }, 0.6f));
  h.Advance(1.2f);
  EXPECT_FALSE(level) << "reloaded";
}

TEST_F(EarthPlay, Level70_TheMoonTurnedIntoThePathTakesTheHit) {
  // Clockwise the earth does not go: it starts at its lower limit.
  const eng::Vec3 moonAt = Pos("Moon");
  h.Drag(h.Get("Moon"), Pos("Earth") + eng::Vec3{0, -1.65f, 0}, 0.6f);
  EXPECT_NEAR(Pos("Moon").x, moonAt.x, 0.05f);
  EXPECT_TRUE(Played(*level->sound, level->sound->tapR));
  // The earth follows the finger with a lag: a second press where it is now finishes the turn.
  h.Drag(h.Get("Moon"), Pos("MoonAim"), 0.6f);
  h.Drag(h.Get("Moon"), Pos("MoonAim"), 0.3f);
  EXPECT_NEAR(Pos("Moon").x, Pos("MoonAim").x, 0.25f);
  EXPECT_NEAR(Pos("Moon").y, Pos("MoonAim").y, 0.25f);
  ASSERT_TRUE(h.RunUntil([&] { return !Shown("Asteroid"); }, 10));
  EXPECT_FALSE(Shown("Moon"));
  EXPECT_TRUE(level->earthImage->enabled()) << "the earth is safe";
  EXPECT_TRUE(Played(*level->sound, level->sound->moonImpact));
  EXPECT_NEAR(Pos("Explosion").y, (Pos("MoonAim").y + Pos("Asteroid").y) / 2, 0.4f) << "between moon and asteroid";
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 1));
}

}  // namespace
