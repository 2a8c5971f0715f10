#pragma once
// One piece of the raw device feed, as the input system takes it in between two frames.
// Everything the engine hears from a pointer passes through InputSystem::Feed in this form,
// so a recorder can watch it and a replay can feed it back unchanged.
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

struct RawInput {
  enum class Kind : uint8_t { Mouse, Wheel, TouchDown, TouchMove, TouchUp, TouchCancel };
  Kind kind = Kind::Mouse;
  int fingerId = 0;     // touches only
  Vec2 position;        // mouse and touch down / move: screen pixels, origin bottom-left
  bool down = false;    // mouse: the left button is held
  float wheel = 0;      // wheel: this event's vertical movement

  static RawInput Mouse(Vec2 p, bool down) { return {Kind::Mouse, 0, p, down, 0}; }
  static RawInput Wheel(float dy) { return {Kind::Wheel, 0, {}, false, dy}; }
  static RawInput TouchDown(int id, Vec2 p) { return {Kind::TouchDown, id, p, false, 0}; }
  static RawInput TouchMove(int id, Vec2 p) { return {Kind::TouchMove, id, p, false, 0}; }
  static RawInput TouchUp(int id) { return {Kind::TouchUp, id, {}, false, 0}; }
  static RawInput TouchCancel(int id) { return {Kind::TouchCancel, id, {}, false, 0}; }
};

}  // namespace eng
