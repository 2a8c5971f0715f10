#pragma once
// What a UI element is told about a pointer.
#include "engine/core/Math.h"

namespace eng {

struct PointerEventData {
  Vec2 position;       // screen pixels
  Vec2 delta;          // movement this frame
  Vec2 pressPosition;  // where the press began
  int pointerId = -1;  // -1 mouse, else finger id
};

}  // namespace eng
