// The Hint price tag and the ad icons stay inside their buttons' faces, so they never reach
// over the level above the bar (the hammer's circle, the bucket), and leave the label free.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/LevelPlayFixture.h"

namespace {

// Compares on-screen rectangles in world units to check that the Hint and Skip badges lie within
// their buttons and off both the labels and the level's own item. UI parts are measured from their
// corners, taking corner 0 as the lowest and corner 2 as the highest, which holds only for
// unrotated parts. The level's item is measured by its collider instead and turned into the same
// kind of rectangle, so one overlap test serves both.
eng::Rect WorldRect(const eng::Object& o) {
  eng::Vec3 c[4];
  o.GetComponent<eng::RectTransform>()->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// Shared edges count as inside, so a badge flush with its button's border passes.
bool Inside(const eng::Rect& a, const eng::Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}

// Touching is not overlapping: spans 0 to 1 and 1 to 2 give 1 < 1, which is false.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct BadgeCase {
  const char* level;
  const char* item;  // the level's thing just above the bar
};

class HudBadges : public level_tests::LevelPlayFixture, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(HudBadges, StayInsideTheirButtonsAndOffTheLevel) {
  // Set before Start, so the scene loads with this balance and not one left by another test.
  Preferences::SetCoinsAvailable(80);
  Start(scenes::LevelScene(GetParam().level));
  const eng::Rect hint = WorldRect(h.Get("HUD/BottomUI/HintBtn"));
  const eng::Rect skip = WorldRect(h.Get("HUD/BottomUI/SkipBtn"));
  const eng::Rect tag = WorldRect(h.Get("HUD/BottomUI/HintBtn/HintCoins"));
  EXPECT_TRUE(Inside(tag, hint));
  EXPECT_TRUE(Inside(WorldRect(h.Get("HUD/BottomUI/HintBtn/HintAdIcon")), hint));
  EXPECT_TRUE(Inside(WorldRect(h.Get("HUD/BottomUI/SkipBtn/SkipAdIcon")), skip));
  EXPECT_FALSE(Overlap(tag, WorldRect(h.Get("HUD/BottomUI/HintBtn/Label")))) << "the label is left free";
  EXPECT_FALSE(Overlap(WorldRect(h.Get("HUD/BottomUI/SkipBtn/SkipAdIcon")), WorldRect(h.Get("HUD/BottomUI/SkipBtn/Label"))));
  const auto item = h.Get(GetParam().item).GetComponent<eng::Collider2D>()->bounds();
  const eng::Rect itemRect{item.min().x, item.min().y, item.size().x, item.size().y};
  EXPECT_FALSE(Overlap(tag, itemRect)) << "the tag stays off " << GetParam().item;
}

INSTANTIATE_TEST_SUITE_P(Levels, HudBadges,
                         ::testing::Values(BadgeCase{"Level71_SaveHer", "Tool"}, BadgeCase{"Level76_Exit", "Bucket"}),
                         [](const auto& param) { return std::string(param.param.level); });

}  // namespace
