// The thief chase: the police call every 4 s of play from the moment they set off; pulling
// the lamp head down only part way decides nothing, all the way down trips the thief.
#include <gtest/gtest.h>

#include "game/kit/drag/PositionEffector.h"
#include "game/levels/Level6_ThiefCatch.h"
#include "game/levels/LevelPlayFixture.h"

namespace {

class ThiefCatch : public level_tests::LevelPlayFixture {
 protected:
  Level6_ThiefCatch& StartLevel() {
    Start(scenes::LevelScene("Level6_ThiefCatch"));
    return Script<Level6_ThiefCatch>("Level6_ThiefCatch");
  }
};

TEST_F(ThiefCatch, ThiefRunsAtOnceAndThePoliceSetOffAfterAFifthCallingEveryFourSeconds) {
  auto& l = StartLevel();
  EXPECT_TRUE(h.RunUntil([&] { return l.thief->enabled(); }, 0.05f));
  EXPECT_FALSE(l.police->enabled());
  EXPECT_FALSE(l.updating);
  EXPECT_TRUE(h.RunUntil([&] { return l.updating; }, 0.25f));
  EXPECT_TRUE(l.police->enabled());
  EXPECT_TRUE(Playing(l.sound->police.clip));
  EXPECT_TRUE(Playing(l.sound->policeShout.clip));
  // Just before four seconds from the start of the police the shout has ended; at four it is heard again.
  h.Advance(3.9f);
  EXPECT_FALSE(Playing(l.sound->policeShout.clip));
  EXPECT_LT(l.time, l.shoutTime);
  EXPECT_TRUE(h.RunUntil([&] { return Playing(l.sound->policeShout.clip); }, 0.2f));
  EXPECT_TRUE(Playing(l.sound->police.clip));
  EXPECT_LT(l.time, 0.05f) << "the timer starts over";
}

TEST_F(ThiefCatch, HalfAPullBendsTheLampAndDecidesNothingTheFullPullTripsHim) {
  auto& l = StartLevel();
  h.Advance(0.5f);
  auto grip = Pos("LampGrip");
  h.Drag(h.Get("LampGrip"), grip + eng::Vec3{-0.6f, -0.8f, 0});
  float bent = h.Get("Lamp").transform().localEulerAngles().z;
  EXPECT_GT(bent, 20.0f);
  EXPECT_LT(bent, 70.0f);
  h.Advance(1);
  EXPECT_FALSE(Shown("Caught"));
  EXPECT_FALSE(Shown("VerdictImage"));
  EXPECT_TRUE(l.updating);

  // A new pull counts from where it is pressed (the lamp stands up again under the finger).
  auto press = Pos("LampGrip");
  h.Drag(h.Get("LampGrip"), press + eng::Vec3{-1.2f, -1.8f, 0}, 0.6f);
  EXPECT_NEAR(h.Get("Lamp").transform().localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_FALSE(l.updating);
  EXPECT_FALSE(h.Get("LampGrip").GetComponent<PositionEffector>()->enabled()) << "the effector reports once";
  EXPECT_FALSE(Shown("Thief"));
  EXPECT_FALSE(Shown("Police"));
  EXPECT_TRUE(Shown("Caught"));
  EXPECT_FALSE(l.thief->enabled());
  EXPECT_TRUE(Playing(l.sound->thiefCatch.clip));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 0.8f));
  h.Advance(5);
  EXPECT_FALSE(Playing(l.sound->policeShout.clip)) << "no more shouts after the catch";
}

}  // namespace
