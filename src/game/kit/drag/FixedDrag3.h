#pragma once
// BasicDrag4 held to one axis or both, within a rectangle of world coordinates.
#include "game/kit/drag/BasicDrag4.h"
#include "game/kit/drag/Limits.h"

class FixedDrag3 : public BasicDrag4 {
 public:
  bool onlyX = false;
  bool onlyY = false;
  Limits limits;
  // For designers reading off limit values; the game never reads it.
  eng::Vec3 worldPosition;

  void OnPointerHold() override;
};
