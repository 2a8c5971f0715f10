// The axis locks and world limits of the four fixed drags, and the canvas lift of the
// sorting-order drag.
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/drag/DragScene.h"
#include "game/kit/drag/FixedDrag.h"
#include "game/kit/drag/FixedDrag2.h"
#include "game/kit/drag/FixedDrag3.h"
#include "game/kit/drag/FixedDragWithSortingOrder.h"

using namespace drag_test;
using eng::Vec3;

namespace {

template <class T>
class FixedDragLimits : public DragScene {};

using FixedTypes = ::testing::Types<FixedDrag, FixedDrag2, FixedDrag3, FixedDragWithSortingOrder>;
TYPED_TEST_SUITE(FixedDragLimits, FixedTypes);

// The item starts at the world origin (under a parent that is not) and is dragged from its
// centre to `to`.
TYPED_TEST(FixedDragLimits, TargetIsLimitedPerHeldAxisInWorldCoordinates) {
  struct Case {
    const char* what;
    bool onlyX, onlyY;
    Vec3 min, max, to, expected;
  };
  const Case cases[] = {
      {"free drag ignores limits", false, false, {-1, -1, 0}, {1, 1, 0}, {3, 2, 0}, {3, 2, 0}},
      {"x above its maximum, y kept", true, false, {-1, -1, 0}, {1, 1, 0}, {3, 2, 0}, {1, 0, 0}},
      {"x below its minimum", true, false, {-1, -1, 0}, {1, 1, 0}, {-3, 2, 0}, {-1, 0, 0}},
      {"x inside", true, false, {-1, -1, 0}, {1, 1, 0}, {0.5f, 2, 0}, {0.5f, 0, 0}},
      {"y below its minimum, x kept", false, true, {-1, -1, 0}, {1, 1, 0}, {3, -2, 0}, {0, -1, 0}},
      {"both held", true, true, {-1, -1, 0}, {1, 1, 0}, {0.5f, 3, 0}, {0.5f, 1, 0}},
      {"minimum above maximum wins between them", true, true, {2, 2, 0}, {1, 1, 0}, {1.5f, 1.5f, 0}, {2, 2, 0}},
      {"minimum above maximum, below both", true, true, {2, 2, 0}, {1, 1, 0}, {0, 0.5f, 0}, {2, 2, 0}},
      {"minimum above maximum, above both", true, true, {2, 2, 0}, {1, 1, 0}, {5, 5, 0}, {1, 1, 0}},
  };
  for (const auto& c : cases) {
    auto& d = this->template Add<TypeParam>({0, 0, 0});
    d.is_allowed_to_return = false;
    d.onlyX = c.onlyX;
    d.onlyY = c.onlyY;
    d.limits.minLimit = c.min;
    d.limits.maxLimit = c.max;
    this->h.Drag(d.object(), c.to);
    ExpectNear(d.transform().position(), c.expected, c.what);
    this->h->Destroy(d.object());
    this->h.Frame();
  }
}

TYPED_TEST(FixedDragLimits, ReturnsToItsLocalStartAfterALimitedDrag) {
  auto& d = this->template Add<TypeParam>({0, 0, 0});
  d.onlyX = true;
  d.limits.minLimit = {-1, -1, 0};
  d.limits.maxLimit = {1, 1, 0};
  this->h.Drag(d.object(), {4, 4, 0});
  this->h.Advance(0.6f);
  ExpectNear(d.transform().position(), {0, 0, 0}, "returned");
}

TEST_F(DragScene, SortingOrderDragLiftsItsCanvasWhileHeldAndPutsItBack) {
  // The item lives under a root canvas, in reference pixels (192 to a world unit).
  auto& root = h->CreateObject("Canvas");
  root.AddComponent<eng::RectTransform>();
  root.AddComponent<eng::Canvas>();
  h.Frame();
  auto& o = h->CreateObject("Card", &root);
  o.AddComponent<eng::RectTransform>();
  auto& canvas = o.AddComponent<eng::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = 3;
  o.AddComponent<eng::BoxCollider2D>(eng::Vec2{192, 192});
  auto& d = o.AddComponent<FixedDragWithSortingOrder>();
  d.isSortingOrderChange = true;
  d.orderLayer = 20;
  d.is_allowed_to_return = false;
  h.Frame();
  Press({0, 0, 0});
  EXPECT_EQ(canvas.sortingOrder, 20);
  MoveTo({1, 0.5f, 0});
  ExpectNear(o.transform().position(), {1, 0.5f, 0}, "card");
  Release();
  EXPECT_EQ(canvas.sortingOrder, 3);

  // A locked card does not move, yet its press still lifts it: only the pause flag holds
  // the lift back.
  d.is_dragable = false;
  Press({1, 0.5f, 0});
  EXPECT_EQ(canvas.sortingOrder, 20);
  MoveTo({2, 0, 0});
  ExpectNear(o.transform().position(), {1, 0.5f, 0}, "locked card");
  Release();
  EXPECT_EQ(canvas.sortingOrder, 3);
  d.is_dragable = true;
  Preferences::isPause = true;
  Press({1, 0.5f, 0});
  EXPECT_EQ(canvas.sortingOrder, 3) << "paused press";
  Release();
}

TEST_F(DragScene, SortingOrderDragWithoutACanvasStillDrags) {
  auto& d = Add<FixedDragWithSortingOrder>({0, 0, 0});
  d.isSortingOrderChange = true;
  d.orderLayer = 5;
  d.is_allowed_to_return = false;
  h.Drag(d.object(), {1, 1, 0});
  ExpectNear(d.transform().position(), {1, 1, 0}, "dragged");
}

}  // namespace
