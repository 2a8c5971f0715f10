#pragma once
// The fixed drags: a drag of type Base held to one axis or both, within a rectangle of
// world coordinates. FixedDrag, FixedDrag2 and FixedDrag3 are this template over BasicDrag,
// BasicDrag2 and BasicDrag4, and stay three distinct types.
#include "game/kit/drag/AxisLimits.h"
#include "game/kit/drag/Limits.h"

template <class Base>
class AxisLimitedDrag : public Base {
 public:
  bool onlyX = false;
  bool onlyY = false;
  Limits limits;
  // For designers reading off limit values; the game never reads it.
  eng::Vec3 worldPosition;

  void OnPointerHold() override {
    if (!this->CanFollow()) return;
    this->MoveToward(LimitedDragTarget(this->PointerWorldPoint() + this->offset, this->transform().position(), onlyX,
                                       onlyY, limits.minLimit, limits.maxLimit));
  }
};
