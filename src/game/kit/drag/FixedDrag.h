#pragma once
// BasicDrag held to one axis or both, within a rectangle of world coordinates.
#include "game/kit/drag/BasicDrag.h"
#include "game/kit/drag/Limits.h"

class FixedDrag : public BasicDrag {
 public:
  bool onlyX = false;
  bool onlyY = false;
  Limits limits;
  // For designers reading off limit values; the game never reads it.
  eng::Vec3 worldPosition;

  void OnPointerHold() override;
};
