// The window loop's pacing: when the next frame may start, and which frames are drawn.
#include <gtest/gtest.h>

#include "player/FramePacing.h"

namespace {

using player::FramePacing;
using Clock = FramePacing::Clock;

Clock::time_point At(double ms) { return Clock::time_point{} + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms)); }
double Ms(Clock::time_point t) { return std::chrono::duration<double, std::milli>(t - Clock::time_point{}).count(); }

TEST(FramePacing, TheRefreshRateSetsThePeriodAndAnUnknownOneIsSixtyHertz) {
  EXPECT_NEAR(std::chrono::duration<double>(FramePacing(0).period()).count(), 1.0 / 60, 1e-9);
  EXPECT_NEAR(std::chrono::duration<double>(FramePacing(-5).period()).count(), 1.0 / 60, 1e-9);
  EXPECT_NEAR(std::chrono::duration<double>(FramePacing(144).period()).count(), 1.0 / 144, 1e-9);
}

// Frames that end early wait for the next period; a late frame starts the next at once and
// the one after catches up; a long stall starts afresh instead of bursting.
TEST(FramePacing, FramesStartOncePerPeriodCatchUpALittleAndForgetAStall) {
  FramePacing pacing(50);  // 20 ms
  struct Step {
    double endsAt, startsNextAt;
  };
  // The pacing starts counting at the end of the first frame.
  const Step steps[] = {
      {2, 22},       // the next frame may start a period later
      {25, 42},      // a quick frame waits for its period
      {67, 67},      // a 25 ms frame: late, the next starts at once
      {70, 82},      // and the one after is back on the beat
      {1500, 1500},  // a stall of over a second: start now, no burst to catch up
      {1503, 1520},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.endsAt);
    EXPECT_NEAR(Ms(pacing.NextStart(At(s.endsAt))), s.startsNextAt, 1e-3);
  }
}

TEST(FramePacing, OnlyAChangedPictureOrASpoiledWindowIsDrawn) {
  FramePacing pacing(60);
  EXPECT_TRUE(pacing.ShouldDraw(7)) << "the first frame is always drawn";
  EXPECT_FALSE(pacing.ShouldDraw(7));
  EXPECT_TRUE(pacing.ShouldDraw(8));
  EXPECT_FALSE(pacing.ShouldDraw(8));
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MOVED;
  pacing.Event(e);
  EXPECT_FALSE(pacing.ShouldDraw(8)) << "moving the window spoils nothing";
  for (Uint8 spoils : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED}) {
    e.window.event = spoils;
    pacing.Event(e);
    EXPECT_TRUE(pacing.ShouldDraw(8)) << int{spoils};
    EXPECT_FALSE(pacing.ShouldDraw(8));
  }
  SDL_Event reset{};
  reset.type = SDL_RENDER_TARGETS_RESET;
  pacing.Event(reset);
  EXPECT_TRUE(pacing.ShouldDraw(8));
  EXPECT_EQ(pacing.framesDrawn(), 6u);
  EXPECT_EQ(pacing.framesSkipped(), 6u);
}

}  // namespace
