// The one rule both touch-target measures use (the native level test and the browser's
// probe): a press's reach follows what the input system hits, so a graphic's touch outset
// counts, a neighbour on top cuts it, and a collider counts by its shape.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "scenes/Autopilot.h"
#include "scenes/GameArt.h"
#include "scenes/TouchReach.h"
#include "support/Harness.h"

namespace {

namespace art = scenes::art;

class TouchReachTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Register("Reach", [](eng::Engine& engine) {
      art::MakeCamera(engine);
      auto& ui = art::MakeCanvas(engine, "Ui").object();
      // Drawn 100 x 100, taking presses over 300 x 200.
      art::TouchAreaAtLeast(art::MakeButton(ui, "Wide", {100, 100}, {-200, 400}, art::kBlue, "W").object(), {300, 200});
      // A neighbour drawn later, so on top where the two overlap (its left 30 px).
      art::MakeButton(ui, "Beside", {100, 100}, {-20, 400}, art::kBlue, "B");
      art::MakeButton(ui, "Hidden", {100, 100}, {300, 400}, art::kBlue, "H").object().SetActive(false);
      auto& ball = engine.CreateObject("Ball");
      ball.transform().SetPosition({0, -2, 0});
      ball.AddComponent<eng::CircleCollider2D>(0.5f);  // one world unit across
    });
    h.Load("Reach");
    h.Frame();
  }
  // Reference pixels for screen pixels.
  float Reference(float screen) { return screen * h->system<eng::InputSystem>().screenToReference(); }
  scenes::PressReach ReachOf(const std::string& name, float limitReference = 400) {
    auto at = scenes::PressPointOf(h.Get(name));
    EXPECT_TRUE(at.has_value());
    return scenes::MeasurePressReach(h.engine(), *at, limitReference / h->system<eng::InputSystem>().screenToReference());
  }
  testing_support::Harness h;
};

TEST_F(TouchReachTest, CountsTheTouchOutsetUpToANeighbourOnTop) {
  auto wide = ReachOf("Wide");
  ASSERT_NE(wide.taker, nullptr);
  EXPECT_EQ(wide.taker->name(), "Wide");
  // Its outset runs from -350 to -50 across; the neighbour takes from -70.
  EXPECT_NEAR(Reference(wide.across), 280, 3);
  EXPECT_NEAR(Reference(wide.up), 200, 3);
  auto beside = ReachOf("Beside");
  EXPECT_NEAR(Reference(beside.across), 100, 3) << "on top, the neighbour keeps its whole width";
}

TEST_F(TouchReachTest, AColliderCountsByItsShapeAndAHiddenButtonTakesNothing) {
  auto ball = ReachOf("Ball");
  ASSERT_NE(ball.taker, nullptr);
  EXPECT_EQ(ball.taker->name(), "Ball");
  EXPECT_NEAR(Reference(ball.across), art::Pixels(1), 3);
  EXPECT_NEAR(Reference(ball.up), art::Pixels(1), 3);
  EXPECT_EQ(ReachOf("Hidden").taker, nullptr);
}

TEST_F(TouchReachTest, LooksNoFurtherThanItsLimit) {
  auto wide = ReachOf("Wide", 40);
  EXPECT_NEAR(Reference(wide.across), 80, 3) << "40 either way, the point itself between";
}

}  // namespace
