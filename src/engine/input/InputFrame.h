#pragma once
// Turns the raw device feed (what arrived since the last frame) into one frame's input
// state: touches with phases, the wheel, and the primary pointer. Short events are never
// lost: a press and release between two frames shows as a press in one frame and a release
// in the next, for the mouse and for touches alike.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// The pointer that presses things: the mouse, or the first touch when touches exist. Once
// pressed it stays the same pointer (mouse or that finger) until its release.
struct PrimaryPointer {
  int id = -1;  // -1 mouse, else the finger id
  Vec2 position;
  Vec2 delta;             // movement since the last frame (zero on the press frame)
  Vec2 pressPosition;     // where the current or last press began
  bool held = false;      // down this frame
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
};

class InputFrame {
 public:
  // --- Raw feed, screen pixels with the origin bottom-left. ---
  void SetMouse(Vec2 position, bool leftButtonDown);
  void AddWheel(float deltaY) { rawWheel_ += deltaY; }
  void TouchDown(int fingerId, Vec2 position);
  void TouchMove(int fingerId, Vec2 position);
  void TouchUp(int fingerId, bool canceled = false);
  // A key that went down (RawInput's key codes; others are dropped).
  void KeyDown(int code);

  // Takes in everything fed since the last call.
  void Advance();

  const std::vector<Touch>& touches() const { return touches_; }
  const PrimaryPointer& primary() const { return primary_; }
  float wheel() const { return wheel_; }
  // The keys that went down since the previous frame, in the order they were pressed.
  const std::vector<int>& keysDown() const { return keys_; }

 private:
  struct RawTouch {
    int id;
    Vec2 pos;
    Vec2 last;              // position reported last frame
    bool reported = false;  // its Began has been reported
    bool ended = false;
    bool canceled = false;
  };
  void AdvanceTouches();
  void AdvancePrimary();

  Vec2 rawMouse_;
  bool rawMouseDown_ = false;
  bool mouseWentDown_ = false;  // since the last frame
  bool mouseWentUp_ = false;
  float rawWheel_ = 0;
  std::vector<RawTouch> rawTouches_;
  std::vector<int> rawKeys_;

  std::vector<Touch> touches_;
  PrimaryPointer primary_;
  float wheel_ = 0;
  std::vector<int> keys_;
};

}  // namespace eng
