// The per-frame input state built from the raw feed: touch phases and movement, the primary
// pointer, short presses between frames, and the wheel.
#include <gtest/gtest.h>

#include "engine/input/InputFrame.h"

namespace {

using eng::InputFrame;
using eng::TouchPhase;
using eng::Vec2;

TEST(InputFrame, TouchPhasesAndMovementFrameByFrame) {
  InputFrame f;
  f.TouchDown(7, {100, 100});
  f.Advance();
  ASSERT_EQ(f.touches().size(), 1u);
  EXPECT_EQ(f.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(f.touches()[0].fingerId, 7);
  f.Advance();
  EXPECT_EQ(f.touches()[0].phase, TouchPhase::Stationary);
  f.TouchMove(7, {130, 90});
  f.Advance();
  EXPECT_EQ(f.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(f.touches()[0].deltaPosition, (Vec2{30, -10}));
  f.TouchMove(7, {140, 90});
  f.TouchUp(7);
  f.Advance();
  EXPECT_EQ(f.touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(f.touches()[0].deltaPosition, (Vec2{10, 0}));
  f.Advance();
  EXPECT_TRUE(f.touches().empty());
}

TEST(InputFrame, TouchThatBeganAndEndedBetweenFramesShowsBothPhases) {
  InputFrame f;
  f.TouchDown(1, {5, 5});
  f.TouchUp(1);
  f.Advance();
  ASSERT_EQ(f.touches().size(), 1u);
  EXPECT_EQ(f.touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(f.primary().pressed);
  f.Advance();
  ASSERT_EQ(f.touches().size(), 1u);
  EXPECT_EQ(f.touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(f.primary().released);
}

TEST(InputFrame, PrimaryPointerIsTheFirstTouchAndStaysWithItsFinger) {
  InputFrame f;
  f.SetMouse({999, 999}, false);
  f.TouchDown(3, {10, 10});
  f.TouchDown(4, {50, 50});
  f.Advance();
  EXPECT_TRUE(f.primary().pressed);
  EXPECT_EQ(f.primary().id, 3);
  EXPECT_EQ(f.primary().position, (Vec2{10, 10}));
  f.TouchMove(3, {20, 10});
  f.Advance();
  EXPECT_TRUE(f.primary().held);
  EXPECT_FALSE(f.primary().pressed);
  EXPECT_EQ(f.primary().delta, (Vec2{10, 0}));
  EXPECT_EQ(f.primary().pressPosition, (Vec2{10, 10}));
  // The first finger lifts: the press ends; the second finger, already down, does not press.
  f.TouchUp(3);
  f.Advance();
  EXPECT_TRUE(f.primary().released);
  f.Advance();
  EXPECT_FALSE(f.primary().held);
  EXPECT_FALSE(f.primary().pressed);
  EXPECT_EQ(f.primary().position, (Vec2{50, 50}));
}

TEST(InputFrame, MouseClicksBetweenFramesAreNotLost) {
  InputFrame f;
  // Down and up before a frame: pressed now, released next frame.
  f.SetMouse({1, 1}, true);
  f.SetMouse({1, 1}, false);
  f.Advance();
  EXPECT_TRUE(f.primary().pressed);
  f.Advance();
  EXPECT_TRUE(f.primary().released);
  // Held, then up and down again before a frame: released now, pressed again next frame.
  f.SetMouse({1, 1}, true);
  f.Advance();
  f.SetMouse({1, 1}, false);
  f.SetMouse({2, 2}, true);
  f.Advance();
  EXPECT_TRUE(f.primary().released);
  f.Advance();
  EXPECT_TRUE(f.primary().pressed);
  EXPECT_EQ(f.primary().pressPosition, (Vec2{2, 2}));
}

TEST(InputFrame, WheelCountsOnlyForTheFrameItArrivedIn) {
  InputFrame f;
  f.AddWheel(1);
  f.AddWheel(0.5f);
  f.Advance();
  EXPECT_FLOAT_EQ(f.wheel(), 1.5f);
  f.Advance();
  EXPECT_FLOAT_EQ(f.wheel(), 0);
}

}  // namespace
