/*
 * Same hold step for the base whose release raises mouseUpEvent only when gliding back.
 */
#include "game/kit/drag/FixedDrag2.h"

#include "game/kit/drag/AxisLimits.h"

void FixedDrag2::OnPointerHold() {
  if (!CanFollow()) return;
  MoveToward(LimitedDragTarget(PointerWorldPoint() + offset, transform().position(), onlyX, onlyY, limits.minLimit,
                               limits.maxLimit));
}
