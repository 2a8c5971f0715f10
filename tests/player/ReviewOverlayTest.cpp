// The store's review dialog as the player shows it: modal while shown, a star chooses the
// rating, Submit sends it (not before a star is chosen), Not now closes without one.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "player/ReviewOverlay.h"
#include "services/ServiceHub.h"

namespace {

eng::Vec2 Centre(eng::Rect r) { return r.Center(); }

struct Answer {
  const char* name;
  std::vector<int> starsTapped;  // star indexes tapped before the button
  bool submit;
  const char* answer;
  int stars;
};

class ReviewDialog : public ::testing::TestWithParam<Answer> {};

TEST_P(ReviewDialog, TheAnswerEndsTheFlow) {
  eng::Engine engine;
  auto& hub = svc::ServiceHub::Of(engine);
  auto& store = hub.reviewScreen();
  player::ReviewOverlay overlay(store);
  EXPECT_FALSE(overlay.visible());
  EXPECT_FALSE(overlay.Press({540, 960})) << "nothing shown: presses go to the game";

  bool flowDone = false;
  hub.review().RequestReviewFlow([&](const svc::ReviewInfo& info, const std::string& error) {
    ASSERT_TRUE(error.empty());
    hub.review().LaunchReviewFlow(info, [&] { flowDone = true; });
  });
  engine.Advance(1.0f);
  ASSERT_TRUE(overlay.visible());
  EXPECT_TRUE(overlay.Press({20, 20})) << "modal: a press beside the card is taken too";

  // Submit before any star does nothing.
  overlay.Press(Centre(overlay.SubmitButton()));
  ASSERT_TRUE(overlay.visible());
  for (int i : GetParam().starsTapped) overlay.Press(Centre(player::ReviewOverlay::Star(i)));
  overlay.Press(Centre(GetParam().submit ? overlay.SubmitButton() : overlay.NotNowButton()));
  EXPECT_FALSE(overlay.visible());
  EXPECT_TRUE(flowDone);
  auto lines = hub.events().recorded();
  ASSERT_FALSE(lines.empty());
  auto& last = lines.back();
  EXPECT_EQ(last["event"], "review_flow_finished");
  EXPECT_EQ(last["args"]["answer"], GetParam().answer);
  EXPECT_EQ(last["args"]["stars"], GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Answers, ReviewDialog,
                         ::testing::Values(Answer{"FourStars", {2, 3}, true, "rated", 4},
                                           Answer{"OneStar", {0}, true, "rated", 1},
                                           Answer{"NotNowAfterAStar", {4}, false, "not_now", 0},
                                           Answer{"NotNow", {}, false, "not_now", 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
