// The timed bomb and the category-sorting levels through the real input path: a cut at the
// wrong moment or the clock running out blows the bomb up and reloads the level; a mixed
// frame shows the cross and reloads, and items outside both frames leave the level waiting;
// an item counts once, in the frame that holds its centre; a cut after the blast does nothing.
#include <gtest/gtest.h>

#include "game/framework/Preferences.h"
#include "game/levels/CategoryLevel.h"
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

// The red window is the clock's first nine seconds; tapping three cards open used it up.
TEST_F(BombPlay, TheClueCardsLayThemselvesOutToBeReadInTheFirstTwoSeconds) {
  Start(scenes::LevelScene("level55"));
  h.Advance(1.9f);
  for (const char* card : {"Clue1", "Clue2", "Clue3"}) {
    const eng::Vec3 at = Pos(card), place = Pos(std::string(card) + "Place");
    EXPECT_NEAR(at.x, place.x, 0.01f) << card;
    EXPECT_NEAR(at.y, place.y, 0.01f) << card;
  }
  EXPECT_TRUE(Bomb().isred) << "with the red window still open";
}

// Held over the blue wire and let go just after the clock shows 00 00: once cut, the tick and
// the coins showed on top of the explosion.
TEST_F(BombPlay, ACutAfterTheBlastDoesNothingAndTheBlastShowsAtZero) {
  Start(scenes::LevelScene("level55"));
  h.Advance(30.05f);
  ASSERT_EQ(Text("TimerText"), "00  00");
  EXPECT_TRUE(Shown("BombBlown")) << "the blast shows at 0";
  EXPECT_FALSE(Shown("Bomb"));
  const eng::Vec3 scissors = Pos("Scissors");
  h.DragTo(h.Get("Scissors"), h.Get("BlueWire"));
  h.Advance(0.1f);
  EXPECT_EQ(Pos("Scissors").y, scissors.y) << "the scissors are locked";
  h.Advance(1.0f);
  EXPECT_FALSE(TickShown());
  EXPECT_EQ(h.log().Count("Level Complete From Base Class"), 0u);
  EXPECT_EQ(Preferences::CoinsAvailable(), 50);
  h.Advance(2.0f);
  EXPECT_TRUE(Bomb().timerRunning) << "the level reloaded";
}

// The cut pictures: a blast leaves both wires in halves (not halves over whole wires), and a
// first cut shows on the wire the scissors touched.
TEST_F(BombPlay, AFailedCutLeavesOnlyHalvesOfBothWires) {
  Start(scenes::LevelScene("level55"));
  h.Advance(10.5f);
  h.DragTo(h.Get("Scissors"), h.Get("RedWire"));
  h.Advance(0.2f);
  ASSERT_TRUE(Shown("BombEffect"));
  for (const char* whole : {"RedWire", "BlueWire"}) EXPECT_FALSE(Shown(whole)) << whole;
  for (const char* cut : {"RedWireCut", "BlueWireCut"}) EXPECT_TRUE(Shown(cut)) << cut;
}

TEST_F(BombPlay, TheFirstCutShowsOnTheWireTouchedAndTheSecondOnTheOther) {
  Start(scenes::LevelScene("level55"));
  h.DragTo(h.Get("Scissors"), h.Get("BlueWire"));
  h.Advance(0.1f);
  EXPECT_TRUE(Shown("BlueWireCut"));
  EXPECT_TRUE(Shown("RedWire")) << "the red wire is still whole";
  EXPECT_EQ(Text("TimerText").substr(4), "19") << "the first cut in the red window, whichever wire";
  h.Advance(1);
  h.DragTo(h.Get("Scissors"), h.Get("RedWire"));
  h.Advance(0.5f);
  EXPECT_TRUE(Shown("RedWireCut"));
  EXPECT_TRUE(TickShown());
}

class SortPlay : public level_tests::LevelPlayFixture {
 protected:
  CategoryLevel& Sorter() { return *h->FindFirst<CategoryLevel>(); }
  void Place(const char* item, eng::Vec3 at) {
    h.Drag(h.Get(item), at);
    h.Frame();
  }
};

// The frames are 0.3 apart and an item's collider is wider than that: an item in the gap
// once counted in both frames, so the counts reached six with the fish still outside.
TEST_F(SortPlay, AnItemInTheGapCountsInNeitherFrameAndTheVerdictWaitsForTheLastItem) {
  using scenes::category_scene::PlaceInFrame;
  Start(scenes::LevelScene("Level60_Categories2"));
  Place("Bird", PlaceInFrame(1, 0));
  Place("Butterfly", PlaceInFrame(1, 1));
  Place("Octopus", PlaceInFrame(2, 0));
  Place("Dolphin", PlaceInFrame(2, 1));
  Place("Bee", {0, scenes::category_scene::kFrame1.y, 0});
  h.Advance(1.0f);
  EXPECT_FALSE(Shown("VerdictImage")) << "the fish is still outside";
  EXPECT_EQ(Sorter().Count1() + Sorter().Count2(), 4);
  Place("Bee", PlaceInFrame(1, 2));
  EXPECT_FALSE(Shown("VerdictImage"));
  Place("Fish", PlaceInFrame(2, 2));
  h.Advance(1.0f);
  EXPECT_TRUE(TickShown());
}

// Centre in the fly frame, its edge over the swim frame: it is a fly-frame item only.
TEST_F(SortPlay, AnItemCountsInTheFrameThatHoldsItsCentre) {
  using scenes::category_scene::PlaceInFrame;
  Start(scenes::LevelScene("Level60_Categories2"));
  Place("Bird", PlaceInFrame(1, 0));
  Place("Butterfly", PlaceInFrame(1, 1));
  Place("Octopus", PlaceInFrame(2, 0));
  Place("Dolphin", PlaceInFrame(2, 1));
  Place("Fish", PlaceInFrame(2, 2));
  Place("Bee", {-0.2f, scenes::category_scene::kFrame1.y, 0});
  EXPECT_EQ(Sorter().Count1(), 3);
  EXPECT_EQ(Sorter().Count2(), 3);
  h.Advance(1.0f);
  EXPECT_TRUE(TickShown()) << "each frame holds one kind";
}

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

// Dropped under the question card, under the Hint bar or off a side, an item stopped there
// with only a sliver left to take; it stays inside the play area instead.
TEST_F(SortPlay, ADraggedItemStaysInsideThePlayArea) {
  using scenes::category_scene::kPlayAreaMax;
  using scenes::category_scene::kPlayAreaMin;
  Start(scenes::LevelScene("Level62_Categories"));
  const eng::Vec3 targets[] = {{0, 4.5f, 0}, {-0.5f, -5.0f, 0}, {4.0f, 0.5f, 0}, {-4.0f, -4.0f, 0}};
  for (auto target : targets) {
    Place("Apple", target);
    const eng::Vec3 at = Pos("Apple");
    EXPECT_TRUE(at.x >= kPlayAreaMin.x && at.x <= kPlayAreaMax.x && at.y >= kPlayAreaMin.y && at.y <= kPlayAreaMax.y)
        << "dragged toward (" << target.x << ", " << target.y << ") it is at (" << at.x << ", " << at.y << ")";
  }
  Place("Apple", scenes::category_scene::PlaceInFrame(1, 0));
  EXPECT_EQ(Sorter().Count1(), 1) << "and is still placed where it is put inside";
}

}  // namespace
