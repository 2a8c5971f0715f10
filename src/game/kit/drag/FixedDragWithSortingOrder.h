#pragma once
// A fixed drag that lifts its own canvas to orderLayer while it is held.
#include "game/kit/drag/BasicDrag.h"

class FixedDragWithSortingOrder : public BasicDrag {
 public:
  struct Limits {
    eng::Vec3 minLimit;
    eng::Vec3 maxLimit;
  };

  bool onlyX = false;
  bool onlyY = false;
  Limits limits;
  // For designers reading off limit values; the game never reads it.
  eng::Vec3 worldPosition;
  bool isSortingOrderChange = false;
  // The canvas sorting order while held.
  int orderLayer = 0;

 private:
  int defaultOrderLayer = 0;

 public:
  void OnPointerPress() override;
  void OnPointerHold() override;
  void OnPointerRelease() override;
};
