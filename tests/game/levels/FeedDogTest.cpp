// Feeding the dog: swipes move it a lane at a time; it must meet the fish, the water and
// the chicken rows in that order. Anything else stops every row under the cross and
// reloads; a panel opened over the level pauses the row that is moving.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/levels/Level39_FeedDog.h"
#include "game/levels/LevelPlayFixture.h"

namespace {

class FeedDog : public level_tests::LevelPlayFixture {
 protected:
  Level39_FeedDog& StartLevel() {
    Start(scenes::LevelScene("Level39_FeedDog"));
    level = h->FindFirst<Level39_FeedDog>();
    return *level;
  }
  void SwipeTo(const char* laneMark) { h.DragTo(h.Get("Dog"), h.Get(laneMark), 0.2f); }
  float DogHeight() { return level->slider->uiImage->anchoredPosition().y; }
  eng::Handle<Level39_FeedDog> level;
};

TEST_F(FeedDog, FishThenWaterThenChickenEachInItsLaneWinsWithTheTickASecondLater) {
  auto& l = StartLevel();
  SwipeTo("LaneMarkUp");
  EXPECT_FLOAT_EQ(DogHeight(), l.slider->upY);
  EXPECT_TRUE(h.RunUntil([&] { return l.counter == 1; }, 5.5f));
  EXPECT_FALSE(Shown("Fish1"));
  EXPECT_FALSE(Shown("Water1")) << "the whole row is gone";
  EXPECT_TRUE(Playing(l.eatClip));
  SwipeTo("LaneMarkMid");
  SwipeTo("LaneMarkDown");
  EXPECT_FLOAT_EQ(DogHeight(), l.slider->downY) << "one lane a swipe";
  EXPECT_TRUE(h.RunUntil([&] { return l.counter == 2; }, 4));
  EXPECT_TRUE(Playing(l.drinkClip));
  SwipeTo("LaneMarkMid");
  EXPECT_TRUE(h.RunUntil([&] { return l.counter == 3; }, 4));
  EXPECT_FALSE(Shown("Chicken3"));
  h.Advance(0.9f);
  EXPECT_FALSE(TickShown());
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 0.2f));
  EXPECT_FALSE(l.slider->canMove);
  EXPECT_FALSE(CrossShown());
}

// The first row once reached the dog about 3 s after the level opened, before a first-time
// player had read the question.
TEST_F(FeedDog, TheFirstRowGivesANewPlayerTimeToReadTheQuestion) {
  auto& l = StartLevel();
  SwipeTo("LaneMarkUp");
  h.Advance(4.0f);
  EXPECT_EQ(l.counter, 0) << "not reached yet";
  EXPECT_TRUE(Shown("Fish1"));
  EXPECT_TRUE(h.RunUntil([&] { return l.counter == 1; }, 1.5f));
}

TEST_F(FeedDog, MeetingTheWaterFirstStopsEveryRowUnderTheCrossAndReloads) {
  auto& l = StartLevel();  // the dog stays in the middle lane, where the first row has water
  EXPECT_TRUE(h.RunUntil([&] { return CrossShown(); }, 6));
  EXPECT_EQ(l.counter, 0);
  EXPECT_TRUE(Shown("Water1"));
  EXPECT_TRUE(Playing(l.dogClip));
  EXPECT_FALSE(l.slider->canMove);
  float fishX = Pos("Fish1").x, laterX = Pos("Water2").x;
  SwipeTo("LaneMarkUp");
  h.Advance(1);
  EXPECT_FLOAT_EQ(DogHeight(), 0) << "the dog no longer moves";
  EXPECT_FLOAT_EQ(Pos("Fish1").x, fishX) << "the rows stopped";
  EXPECT_FLOAT_EQ(Pos("Water2").x, laterX);
  EXPECT_TRUE(h.RunUntil([&] { return !level; }, 2)) << "reloads";
}

TEST_F(FeedDog, ThePanelOverTheLevelPausesTheChickenRowAndClosingItGoesOn) {
  auto& l = StartLevel();
  SwipeTo("LaneMarkUp");
  ASSERT_TRUE(h.RunUntil([&] { return l.counter == 1; }, 5.5f));
  SwipeTo("LaneMarkMid");
  SwipeTo("LaneMarkDown");
  ASSERT_TRUE(h.RunUntil([&] { return l.counter == 2; }, 4));
  h.Advance(0.3f);
  h.Tap("SettingsBtn");
  float x = Pos("Chicken3").x;
  h.Advance(2);
  EXPECT_FLOAT_EQ(Pos("Chicken3").x, x) << "paused";
  h.Tap("SettingCloseBtn");
  h.Advance(0.3f);
  EXPECT_LT(Pos("Chicken3").x, x - 0.3f) << "moving again";
}

}  // namespace
