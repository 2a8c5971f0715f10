/*
 * Same hold step again, over the base that can raise mouseUpEvent twice per release.
 */
#include "game/kit/drag/FixedDrag3.h"

#include "game/kit/drag/AxisLimits.h"

void FixedDrag3::OnPointerHold() {
  if (!CanFollow()) return;
  MoveToward(LimitedDragTarget(PointerWorldPoint() + offset, transform().position(), onlyX, onlyY, limits.minLimit,
                               limits.maxLimit));
}
