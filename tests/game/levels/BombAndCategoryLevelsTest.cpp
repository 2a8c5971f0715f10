// The timed bomb and the category-sorting levels through the real input path: a cut at the
// wrong moment or the clock running out blows the bomb up and reloads the level; a mixed
// frame shows the cross and reloads, and items outside both frames leave the level waiting.
#include <gtest/gtest.h>

#include "game/levels/Level62_Categories.h"
#include "game/levels/LevelPlayFixture.h"
#include "game/levels/level55.h"
#include "scenes/levels/CategoryScene.h"

namespace {

class BombPlay : public level_tests::LevelPlayFixture {
 protected:
  level55& Bomb() { return *h->FindFirst<level55>(); }
};

TEST_F(BombPlay, ClockStartsAtThirtyAndReadsTwoDigitsEach) {
  Start(scenes::LevelScene("level55"));
  EXPECT_EQ(h.Get("TimerText").GetComponent<eng::Text>()->text, "00  29");
  EXPECT_TRUE(Bomb().isred);
}

// Which wire is touched does not matter, only when: a first cut at 20 s or less explodes.
TEST_F(BombPlay, AFirstCutAfterTheRedWindowBlowsUpAndTheLevelReloadsByItself) {
  Start(scenes::LevelScene("level55"));
  h.Advance(10.5f);
  h.DragTo(h.Get("Scissors"), h.Get("BlueWire"));
  h.Advance(0.2f);
  EXPECT_TRUE(Shown("BombEffect"));
  EXPECT_FALSE(Shown("Bomb"));
  EXPECT_FALSE(Bomb().timerRunning);
  h.Advance(2.4f);
  EXPECT_FALSE(Shown("BombEffect")) << "the reload brings a fresh bomb";
  EXPECT_TRUE(Bomb().timerRunning);
  EXPECT_FALSE(TickShown());
}

TEST_F(BombPlay, TimeOutShowsZeroBlastsAndReloads) {
  Start(scenes::LevelScene("level55"));
  h.Advance(30.2f);
  EXPECT_EQ(h.Get("TimerText").GetComponent<eng::Text>()->text, "00  00");
  EXPECT_TRUE(Shown("Alert"));
  h.Advance(0.7f);
  EXPECT_TRUE(Shown("BombEffect"));
  h.Advance(2.4f);
  EXPECT_FALSE(Shown("BombEffect"));
}

TEST_F(BombPlay, RedCutJumpsTheClockToTwentyAndBlueThenWins) {
  Start(scenes::LevelScene("level55"));
  h.DragTo(h.Get("Scissors"), h.Get("RedWire"));
  h.Advance(0.1f);
  EXPECT_TRUE(Shown("RedWireCut"));
  EXPECT_EQ(h.Get("TimerText").GetComponent<eng::Text>()->text.substr(4), "19");
  h.Advance(1);
  h.DragTo(h.Get("Scissors"), h.Get("BlueWire"));
  h.Advance(0.5f);
  EXPECT_TRUE(TickShown());
}

class SortPlay : public level_tests::LevelPlayFixture {};

TEST_F(SortPlay, AMixedFrameShowsTheCrossAndReloads) {
  Start(scenes::LevelScene("Level62_Categories"));
  const char* frame1[] = {"Apple", "Carrot", "Banana"};
  const char* frame2[] = {"Broccoli", "Grapes", "Corn"};
  for (int i = 0; i < 3; ++i) {
    h.Drag(h.Get(frame1[i]), scenes::category_scene::PlaceInFrame(1, i));
    h.Frame();
  }
  EXPECT_FALSE(Shown("VerdictImage")) << "items still outside: no verdict";
  for (int i = 0; i < 3; ++i) {
    h.Drag(h.Get(frame2[i]), scenes::category_scene::PlaceInFrame(2, i));
    h.Frame();
  }
  h.Advance(0.7f);
  EXPECT_TRUE(Shown("VerdictImage"));
  EXPECT_FALSE(TickShown());
  h.Advance(1.2f);
  EXPECT_FALSE(Shown("VerdictImage")) << "the level reloaded";
}

}  // namespace
