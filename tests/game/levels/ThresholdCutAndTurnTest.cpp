// The hair cut evenly (lift her first, then the strands) and the earth turned so that its
// moon takes the asteroid, played through the real input path.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/Level69_CutEvenly.h"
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

}  // namespace
