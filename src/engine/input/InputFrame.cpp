/*
 * Collects raw device events between frames and turns them into one frame's state on Advance. The
 * feed methods only touch the raw members; Advance then derives the touches and, from those, the
 * primary pointer. Press and release edges are latched, so a click shorter than a frame still
 * shows as a press and then a release.
 */
#include "engine/input/InputFrame.h"

#include <algorithm>

#include "engine/input/RawInput.h"

namespace eng {

void InputFrame::SetMouse(Vec2 position, bool leftButtonDown) {
  if (leftButtonDown && !rawMouseDown_) mouseWentDown_ = true;
  if (!leftButtonDown && rawMouseDown_) mouseWentUp_ = true;
  rawMouse_ = position;
  rawMouseDown_ = leftButtonDown;
}

void InputFrame::TouchDown(int fingerId, Vec2 position) {
  // A finger id reused before its last touch was reported replaces that touch.
  std::erase_if(rawTouches_, [&](const RawTouch& t) { return t.id == fingerId && (t.ended || !t.reported); });
  // A touch still listed under this id is down and already reported, so a repeated down only moves
  // it.
  for (auto& t : rawTouches_)
    if (t.id == fingerId) {
      t.pos = position;
      return;
    }
  rawTouches_.push_back({fingerId, position, position});
}

void InputFrame::TouchMove(int fingerId, Vec2 position) {
  for (auto& t : rawTouches_)
    if (t.id == fingerId && !t.ended) t.pos = position;
}

void InputFrame::TouchUp(int fingerId, bool canceled) {
  for (auto& t : rawTouches_)
    if (t.id == fingerId && !t.ended) {
      t.ended = true;
      t.canceled = canceled;
    }
}

void InputFrame::KeyDown(int code) {
  // A burst of keys in one frame is kept, but not without bound.
  constexpr size_t kMostKeysPerFrame = 32;
  // The 33rd known key within one frame is dropped.
  if (RawInput::IsKnownKey(code) && rawKeys_.size() < kMostKeysPerFrame) rawKeys_.push_back(code);
}

void InputFrame::Advance() {
  wheel_ = rawWheel_;
  rawWheel_ = 0;
  keys_.swap(rawKeys_);
  rawKeys_.clear();
  // Touches go first because AdvancePrimary reads their new phases; the mouse edges are cleared
  // only after it has used them.
  AdvanceTouches();
  AdvancePrimary();
  mouseWentDown_ = mouseWentUp_ = false;
}

void InputFrame::AdvanceTouches() {
  touches_.clear();
  std::vector<int> finished;
  for (auto& raw : rawTouches_) {
    Touch t{raw.id, raw.pos, raw.pos - raw.last, TouchPhase::Stationary};
    if (!raw.reported) {
      // Began is always reported on its own frame, even for a touch that already ended.
      t.phase = TouchPhase::Began;
      t.deltaPosition = {};
      raw.reported = true;
    } else if (raw.ended) {
      t.phase = raw.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      // Only a touch reported as over in this pass is listed here. One that began and ended
      // between two frames gets Began now, stays in rawTouches_, and gets Ended on the next
      // Advance.
      finished.push_back(raw.id);
    } else if (t.deltaPosition != Vec2{}) {
      t.phase = TouchPhase::Moved;
    }
    raw.last = raw.pos;
    touches_.push_back(t);
  }
  std::erase_if(rawTouches_, [&](const RawTouch& t) {
    return t.ended && t.reported && std::find(finished.begin(), finished.end(), t.id) != finished.end();
  });
}

void InputFrame::AdvancePrimary() {
  PrimaryPointer& p = primary_;
  Vec2 before = p.position;
  bool wasHeld = p.held;
  p.pressed = p.released = false;
  if (wasHeld) {
    bool still = false;
    if (p.id < 0) {
      // A release and new press between two frames leaves the button down, but the latched edge
      // still ends the old press; the next frame starts the new one.
      still = rawMouseDown_ && !mouseWentUp_;
      p.position = rawMouse_;
    } else {
      auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == p.id; });
      if (it != touches_.end()) {
        p.position = it->position;
        still = it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled;
      }
    }
    p.held = still;
    p.released = !still;
  } else if (!touches_.empty()) {
    const Touch& first = touches_.front();
    p.position = first.position;
    // Only a touch that begins this frame can start a press, so a finger left over from an earlier
    // press just moves the position.
    if (first.phase == TouchPhase::Began) {
      p.held = p.pressed = true;
      p.id = first.fingerId;
    }
  } else {
    p.position = rawMouse_;
    // The latched edge catches a click already over: this frame has pressed and held, and the next
    // finds the button up and sets released.
    if (rawMouseDown_ || mouseWentDown_) {
      p.held = p.pressed = true;
      p.id = -1;
    }
  }
  if (p.pressed) p.pressPosition = p.position;
  // The pointer may have jumped to a new finger or place, so a press frame reports no movement.
  p.delta = p.pressed ? Vec2{} : p.position - before;
}

}  // namespace eng
