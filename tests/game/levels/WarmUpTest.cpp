// Warming the soup: the torch lights up while it is held and goes dark when let go; the
// light's time on the soup adds up over separate holds, shown by the thermometer, and the
// soup is warm once it reaches the zone's trigger time.
#include <gtest/gtest.h>

#include "game/levels/Level74_WarmUp.h"
#include "game/levels/LevelPlayFixture.h"

namespace {

class WarmUp : public level_tests::LevelPlayFixture {
 protected:
  Level74_WarmUp& StartLevel() {
    Start(scenes::LevelScene("Level74_WarmUp"));
    return Script<Level74_WarmUp>("Level74_WarmUp");
  }
  // Picks the torch up, brings it to `at` and keeps it there for `seconds` before letting go.
  void HoldTorchAt(eng::Vec3 at, float seconds) {
    eng::Vec2 from = h.ScreenOf(h.Get("Torch")), to = h.ScreenOf(at);
    h.PointerDown(from);
    h.Frame();
    for (int i = 1; i <= 10; ++i) {
      h.PointerMove(from + (to - from) * (static_cast<float>(i) / 10));
      h.Frame();
    }
    h.Advance(seconds);
    h.PointerUp();
    h.Frame();
  }
  // Where the torch's light falls on the soup once it is level.
  eng::Vec3 LightOnSoup() {
    return Pos("Soup") - eng::Vec3{eng::Vec3::Distance(Pos("LightSpot"), Pos("Torch")), 0, 0};
  }
  float Angle() { return h.Get("Torch").transform().localEulerAngles().z; }
  float Fill() { return h.Get("WarmthFill").transform().localScale().x; }
};

TEST_F(WarmUp, HeldTheTorchTurnsLevelAndLightsUpLetGoItTiltsBackAndGoesDark) {
  auto& l = StartLevel();
  EXPECT_NEAR(Angle(), Level74_WarmUp::kOffAngle, 1e-3f);
  EXPECT_FALSE(Shown("Torchlight"));
  h.PointerDown(h.ScreenOf(h.Get("Torch")));
  h.Advance(0.4f);
  EXPECT_TRUE(Shown("Torchlight"));
  EXPECT_NEAR(Angle(), Level74_WarmUp::kOnAngle, 1e-3f);
  EXPECT_TRUE(Played(*l.sound, l.sound->switchEffect));
  h.Advance(1);
  EXPECT_EQ(l.soupTriggerStay->time, 0) << "light beside the soup warms nothing";
  h.PointerUp();
  h.Advance(0.4f);
  EXPECT_FALSE(Shown("Torchlight"));
  EXPECT_NEAR(Angle(), Level74_WarmUp::kOffAngle, 1e-3f);
  EXPECT_FALSE(Shown("VerdictImage"));
}

TEST_F(WarmUp, TwoShortHoldsOnTheSoupAddUpOnTheThermometerAndWarmHer) {
  auto& l = StartLevel();
  HoldTorchAt(LightOnSoup(), 0.4f);  // the first hold also waits for the torch to turn level
  float first = l.soupTriggerStay->time;
  EXPECT_GT(first, 0.2f);
  EXPECT_LT(first, 1.0f);
  EXPECT_NEAR(Fill(), first / l.soupTriggerStay->triggerTime, 0.02f);
  // Let go: the soup stops bubbling, the check stops, but the warmth it got stays.
  h.Advance(1);
  EXPECT_FALSE(Playing(l.sound->boiling.clip));
  EXPECT_FLOAT_EQ(l.soupTriggerStay->time, first);
  EXPECT_NEAR(Fill(), first / l.soupTriggerStay->triggerTime, 0.02f);
  EXPECT_TRUE(Shown("GirlBefore"));

  eng::Vec2 from = h.ScreenOf(h.Get("Torch"));
  h.PointerDown(from);
  h.Advance(0.4f);
  EXPECT_TRUE(Playing(l.sound->boiling.clip)) << "bubbles while the light is on it";
  EXPECT_TRUE(h.RunUntil([&] { return Shown("GirlAfter"); }, l.soupTriggerStay->triggerTime - first));
  EXPECT_FALSE(Shown("GirlBefore"));
  EXPECT_GE(l.value, 1.0f);
  EXPECT_FLOAT_EQ(Fill(), 1);
  EXPECT_TRUE(Played(*l.sound, l.sound->girlWoho));
  EXPECT_FALSE(Playing(l.sound->boiling.clip));
  EXPECT_FALSE(Shown("Torchlight"));
  EXPECT_FALSE(l.torch->is_dragable);
  h.PointerUp();
  h.Advance(0.8f);
  EXPECT_NEAR(eng::Vec3::Distance(Pos("Torch"), Pos("TorchPoint")), 0, 1e-3f) << "put back down";
  EXPECT_TRUE(TickShown());
  h.Drag(h.Get("Torch"), LightOnSoup());
  EXPECT_FALSE(Shown("Torchlight")) << "done with: it no longer lights";
}

}  // namespace
