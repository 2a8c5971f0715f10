/*
 * Sends focus, minimise and background changes to a FocusPause and reads the outcome from the
 * PauseHolds passed along with each, where the pause lasts until no cause is left.
 */
#include <gtest/gtest.h>

#include "player/FocusPause.h"

namespace {

TEST(FocusPause, PausesWhileUnfocusedOrMinimisedAndResumesOnlyWhenBothAreOver) {
  eng::PauseHolds holds;
  player::FocusPause p;
  p.SetFocused(false, holds);
  EXPECT_TRUE(holds.paused());
  p.SetMinimized(true, holds);
  p.SetFocused(true, holds);
  EXPECT_TRUE(holds.paused()) << "still minimised";
  p.SetMinimized(false, holds);
  EXPECT_FALSE(holds.paused());
  EXPECT_FALSE(p.paused());
}

// The owner list is compared because paused() stays true through the form's hold and could not
// show that FocusPause's own is gone.
TEST(FocusPause, NeverEndsAPauseSomethingElseHolds) {
  eng::PauseHolds holds;
  auto form = holds.Take("consent form");  // the game's own pause
  player::FocusPause p;
  p.SetFocused(false, holds);
  p.SetFocused(true, holds);
  EXPECT_EQ(holds.owners(), std::vector<std::string>{"consent form"});
}

TEST(FocusPause, RepeatedNewsTakesOneHold) {
  eng::PauseHolds holds;
  player::FocusPause p;
  p.SetBackground(true, holds);
  p.SetBackground(true, holds);  // "will enter" and "did enter" both say so
  EXPECT_EQ(holds.count(), 1u);
  p.SetBackground(false, holds);
  EXPECT_FALSE(holds.paused());
}

}  // namespace
