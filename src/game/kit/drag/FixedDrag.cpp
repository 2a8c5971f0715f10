/*
 * Limits the target before MoveToward eases to it, so the rectangle bounds the goal.
 */
#include "game/kit/drag/FixedDrag.h"

#include "game/kit/drag/AxisLimits.h"

void FixedDrag::OnPointerHold() {
  if (!CanFollow()) return;
  MoveToward(LimitedDragTarget(PointerWorldPoint() + offset, transform().position(), onlyX, onlyY, limits.minLimit,
                               limits.maxLimit));
}
