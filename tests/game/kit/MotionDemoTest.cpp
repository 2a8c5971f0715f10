// The motion demo played through the real input path: fruit caught by taps, the boat kept
// in its pond, the map zoomed to its lock; the bird turning at its markers.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "game/framework/Preferences.h"
#include "game/kit/MotionDemoScene.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// Plays the scene from MotionDemoScene.h. script counts what was caught, and rain gives access to
// the fruit currently falling.
class MotionDemo : public ::testing::Test {
 public:
  void SetUp() override {
    // The pause flag is static and outlives a test, so a value left by another one is cleared
    // before the scene is built.
    Preferences::isPause = false;
    h.Register("MotionDemo", motion_demo::BuildMotionDemo);
    h.Load("MotionDemo");
    h.Frame();
    script = h.Get("MotionDemo").GetComponent<motion_demo::MotionDemoScript>();
    rain = h.Get("Rain").GetComponent<CommonA::ItemFallManager>();
  }
  // The lowest falling item with this tag, if any.
  CommonA::ItemFalling* Lowest(const std::string& tag) {
    // Stays null when no live item has the tag; empty handles are skipped. Look the item up again
    // for each tap, because fallen fruit goes back to its pool and is reused.
    CommonA::ItemFalling* best = nullptr;
    for (auto& item : rain->GetFallingItems())
      if (item && item->tag == tag && (!best || item->transform().position().y < best->transform().position().y))
        best = item.get();
    return best;
  }

  Harness h;
  motion_demo::MotionDemoScript* script = nullptr;
  CommonA::ItemFallManager* rain = nullptr;
};

TEST_F(MotionDemo, TapsCatchOrangesAndOnlyOrangesFillTheBasket) {
  ASSERT_TRUE(h.RunUntil([&] { return Lowest("apple") != nullptr; }, 20));
  h.Tap(Lowest("apple")->object());
  EXPECT_EQ(script->apples, 1);
  EXPECT_EQ(script->oranges, 0);
  // Each tap on an orange must count: a bounded number of taps, so a tap that does not count
  // fails here instead of tapping for ever.
  for (int taps = 0; script->oranges < motion_demo::kOrangesWanted; ++taps) {
    ASSERT_LT(taps, motion_demo::kOrangesWanted * 2) << "taps on oranges do not fill the basket";
    ASSERT_TRUE(h.RunUntil([&] { return Lowest("orange") != nullptr; }, 20));
    h.Tap(Lowest("orange")->object());
  }
  EXPECT_EQ(h.Get("Basket").GetComponent<eng::Text>()->text, "3 / 3  done");
  EXPECT_LE(h.Get("Oranges").GetComponent<Patterns::ObjectPooler>()->CopiesMade(), 6) << "copies are reused";
}

TEST_F(MotionDemo, TheBoatSailsButNeverLeavesItsPond) {
  auto& boat = h.Get("Boat");
  h.Drag(boat, {-1.0f, -2.5f, 0}, 0.5f);
  EXPECT_GT(boat.transform().position().x, -1.45f) << "it sailed";
  h.Drag(boat, {2.5f, 2.0f, 0}, 0.5f);
  eng::Vec3 at = boat.transform().position();
  // The water is 2.1 by 1.0 around (-1.15, -2.75), so the boat's centre may go no farther than x =
  // -0.1 and y = -2.25. The drag aims at (2.5, 2.0), beyond both.
  const float halfW = motion_demo::kWaterSize.x / 2, halfH = motion_demo::kWaterSize.y / 2;
  EXPECT_LE(at.x, motion_demo::kPondAt.x + halfW + 1e-3f);
  EXPECT_LE(at.y, motion_demo::kPondAt.y + halfH + 1e-3f);
  EXPECT_GT(at.x, motion_demo::kPondAt.x + halfW - 0.3f) << "pressed against the shore it was pulled to";
}

TEST_F(MotionDemo, TheWheelZoomsTheMapUntilItLocks) {
  auto& map = h.Get("Map");
  auto& tick = h.Get("MapTick");
  // One wheel step per frame, stopping as soon as the tick appears, which the scene shows when the
  // zoom reports its maximum. Five steps must be enough.
  for (int i = 0; i < 5 && !tick.activeSelf(); ++i) {
    h->system<eng::InputSystem>().AddWheel(1);
    h.Frame();
  }
  EXPECT_TRUE(tick.activeSelf());
  // The scale ends exactly on the limit, with no overshoot from the last step.
  EXPECT_FLOAT_EQ(map.transform().localScale().x, motion_demo::kMapMaxScale);
}

TEST_F(MotionDemo, TheBirdTurnsAtItsMarkers) {
  auto& bird = h.Get("Bird");
  float facing = bird.transform().localScale().x;
  bool turned = false;
  // Allows 480 frames, eight seconds at 60 a second, and stops at the first change. A marker with
  // a mirrored x scale changes the bird's own x scale, which is what is compared.
  for (int i = 0; i < 60 * 8 && !turned; ++i) {
    h.Frame();
    turned = bird.transform().localScale().x != facing;
  }
  EXPECT_TRUE(turned);
  EXPECT_NE(bird.transform().position().x, 0.4f);
}

}  // namespace
