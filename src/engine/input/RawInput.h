#pragma once
// One piece of the raw device feed, as the input system takes it in between two frames.
// Everything the engine hears from a pointer passes through InputSystem::Feed in this form,
// so a recorder can watch it and a replay can feed it back unchanged. Keys are the few a
// typed answer needs (letters, digits, backspace, enter) and Escape (which closes what is
// open); the player drops the rest.
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

struct RawInput {
  enum class Kind : uint8_t { Mouse, Wheel, TouchDown, TouchMove, TouchUp, TouchCancel, Key };
  // Key codes: 'A'-'Z' (always upper case), '0'-'9', and these three.
  static constexpr int kBackspace = '\b';
  static constexpr int kEnter = '\r';
  static constexpr int kEscape = 0x1b;
  Kind kind = Kind::Mouse;
  int fingerId = 0;     // touches only
  Vec2 position;        // mouse and touch down / move: screen pixels, origin bottom-left
  bool down = false;    // mouse: the left button is held
  float wheel = 0;      // wheel: this event's vertical movement
  int key = 0;          // key: which one went down

  static RawInput Mouse(Vec2 p, bool down) { return {Kind::Mouse, 0, p, down, 0}; }
  static RawInput Wheel(float dy) { return {Kind::Wheel, 0, {}, false, dy}; }
  static RawInput TouchDown(int id, Vec2 p) { return {Kind::TouchDown, id, p, false, 0}; }
  static RawInput TouchMove(int id, Vec2 p) { return {Kind::TouchMove, id, p, false, 0}; }
  static RawInput TouchUp(int id) { return {Kind::TouchUp, id, {}, false, 0}; }
  static RawInput TouchCancel(int id) { return {Kind::TouchCancel, id, {}, false, 0}; }
  static RawInput KeyDown(int code) { return {Kind::Key, 0, {}, false, 0, code}; }
  static constexpr bool IsKnownKey(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == kBackspace || code == kEnter ||
           code == kEscape;
  }
};

}  // namespace eng
