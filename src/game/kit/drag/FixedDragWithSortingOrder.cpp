/*
 * Adds a canvas lift to the axis-limited drag: the press saves the canvas order and applies
 * orderLayer, and the release puts the saved value back, so a press must come before its release.
 */
#include "game/kit/drag/FixedDragWithSortingOrder.h"

#include "engine/ui/Canvas.h"
#include "game/framework/Preferences.h"
#include "game/kit/drag/AxisLimits.h"

void FixedDragWithSortingOrder::OnPointerPress() {
  // Checked here too, because the base's own early return would not stop the canvas change.
  if (Preferences::isPause) return;
  BasicDrag::OnPointerPress();
  if (!isSortingOrderChange) return;
  // Without a canvas on the object there is nothing to lift.
  if (auto* canvas = object().GetComponent<eng::Canvas>()) {
    defaultOrderLayer = canvas->sortingOrder;
    canvas->sortingOrder = orderLayer;
  }
}

void FixedDragWithSortingOrder::OnPointerHold() {
  if (!CanFollow()) return;
  MoveToward(LimitedDragTarget(PointerWorldPoint() + offset, transform().position(), onlyX, onlyY, limits.minLimit,
                               limits.maxLimit));
}

void FixedDragWithSortingOrder::OnPointerRelease() {
  if (Preferences::isPause) return;
  BasicDrag::OnPointerRelease();
  if (!isSortingOrderChange) return;
  if (auto* canvas = object().GetComponent<eng::Canvas>()) canvas->sortingOrder = defaultOrderLayer;
}
