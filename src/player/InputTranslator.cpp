/*
 * Routes each SDL event first to the overlays, then, if it is not taken, through the letterbox
 * mapping into the feed. What is remembered between events, `mouseDown_` and the `fingers_` map,
 * ties a release to a press that was actually delivered. The window geometry and reserved strip
 * must be current before Handle runs, since each position is converted with them.
 */
#include "player/InputTranslator.h"

#include "engine/input/RawInput.h"

#include "player/Letterbox.h"

namespace player {

void InputTranslator::SetWindowGeometry(eng::Vec2 windowSize, eng::Vec2 drawableSize) {
  windowSize_ = windowSize;
  drawableSize_ = drawableSize;
}

// Includes the reserved strip, so points are mapped over canvas and strip together; ToScreen then
// rejects those below the canvas.
eng::Vec2 InputTranslator::LogicalArea() const { return {kLogicalWidth, kLogicalHeight + reservedBottom_}; }

std::optional<eng::Vec2> InputTranslator::ToScreen(eng::Vec2 windowPoint) const {
  auto logical = WindowToLogical(windowPoint, windowSize_, drawableSize_, LogicalArea());
  if (!logical || logical->y > kLogicalHeight) return std::nullopt;
  return LogicalToEngineScreen(*logical);
}

eng::Vec2 InputTranslator::FingerWindowPoint(const SDL_Event& e) const {
  // Finger positions are fractions of the window.
  return {e.tfinger.x * windowSize_.x, e.tfinger.y * windowSize_.y};
}

bool InputTranslator::PressOverlay(const SDL_Event& e) {
  if (!overlayPress_) return false;
  eng::Vec2 w;
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    // SDL also reports touches as mouse events under this id; skipping them keeps one touch from
    // being offered twice.
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
    w = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
  } else if (e.type == SDL_FINGERDOWN) {
    w = FingerWindowPoint(e);
  } else {
    return false;
  }
  auto logical = WindowToLogical(w, windowSize_, drawableSize_, LogicalArea());
  return logical && overlayPress_(*logical);
}

// Slots are reused: with 0 and 1 down, lifting 0 gives the next finger 0 again while the other
// keeps 1.
int InputTranslator::FingerSlot(SDL_FingerID id) {
  // Engine finger ids are small numbers: the lowest one no finger down is using.
  auto used = [&](int s) {
    for (auto& [fid, taken] : fingers_)
      if (taken == s) return true;
    return false;
  };
  int slot = 0;
  while (used(slot)) ++slot;
  fingers_[id] = slot;
  return slot;
}

int InputTranslator::TypingKey(const SDL_KeyboardEvent& key) {
  if (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return 0;
  const SDL_Keycode k = key.keysym.sym;
  // Tested before the repeat check, so that holding Backspace goes on erasing.
  if (k == SDLK_BACKSPACE) return eng::RawInput::kBackspace;
  if (key.repeat) return 0;
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + static_cast<int>(k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + static_cast<int>(k - SDLK_0);
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return '1' + static_cast<int>(k - SDLK_KP_1);
  // SDL orders the keypad codes 1 to 9 and then 0, so 0 falls outside the range above.
  if (k == SDLK_KP_0) return '0';
  if (k == SDLK_RETURN || k == SDLK_KP_ENTER) return eng::RawInput::kEnter;
  if (k == SDLK_ESCAPE) return eng::RawInput::kEscape;
  return 0;
}

bool InputTranslator::Handle(const SDL_Event& e) {
  // A taken press returns before `mouseDown_` or `fingers_` is touched, which is why its release
  // is later ignored.
  if (PressOverlay(e)) return true;
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      if (auto p = ToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)})) {
        mouse_ = *p;
        feed_.Mouse(mouse_, mouseDown_);
      }
      return true;
    }
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (auto p = ToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)})) {
        mouse_ = *p;
        mouseDown_ = true;
        feed_.Mouse(mouse_, true);
      }
      return true;
    }
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      if (!mouseDown_) return true;
      // A release outside the canvas has no screen point and is reported at the last known
      // position.
      if (auto p = ToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)})) mouse_ = *p;
      mouseDown_ = false;
      feed_.Mouse(mouse_, false);
      return true;
    }
    case SDL_KEYDOWN: {
      if (overlayCovers_ && overlayCovers_()) return true;
      if (int code = TypingKey(e.key)) feed_.Key(code);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      // Falls back to whole steps when the precise value is 0; a flipped direction is negated so
      // that the feed gets one sign convention.
      float dy = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
      feed_.Wheel(dy);
      return true;
    }
    case SDL_FINGERDOWN: {
      eng::Vec2 w = FingerWindowPoint(e);
      // The slot is assigned only once the point proves to be on the canvas, so a finger that
      // lands elsewhere stays unknown to the motion and release cases.
      if (auto p = ToScreen(w)) feed_.FingerDown(FingerSlot(e.tfinger.fingerId), *p);
      return true;
    }
    case SDL_FINGERMOTION: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) return true;
      eng::Vec2 w = FingerWindowPoint(e);
      if (auto p = ToScreen(w)) feed_.FingerMove(it->second, *p);
      return true;
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) return true;
      eng::Vec2 w = FingerWindowPoint(e);
      // FingerUp carries no position, so the final point is sent as a move first. Erasing the
      // entry afterwards frees the slot.
      if (auto p = ToScreen(w)) feed_.FingerMove(it->second, *p);
      feed_.FingerUp(it->second);
      fingers_.erase(it);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace player
