#pragma once
// Turns SDL mouse, finger and wheel events into the engine's raw input feed: window points
// through the letterbox to engine screen pixels (origin bottom-left). Presses that land in
// the letterbox bars are ignored; a release always arrives so no press is left stuck.
// Overlays (ads, dialogs) are offered every press first, mouse or finger alike; a press an
// overlay takes never reaches the engine, nor do that finger's moves and release.
// Letters, digits, Backspace and Enter become typing keys, Escape a key the game answers;
// shortcuts with Ctrl, Alt or the system key, and held-down repeats of anything but
// Backspace, do not reach the game.
#include <SDL.h>

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Math.h"

namespace player {

// Where translated input goes (the engine's input system in the game, a recorder in tests).
class InputFeed {
 public:
  virtual ~InputFeed() = default;
  virtual void Mouse(eng::Vec2 screen, bool down) = 0;
  virtual void Wheel(float deltaY) = 0;
  virtual void FingerDown(int id, eng::Vec2 screen) = 0;
  virtual void FingerMove(int id, eng::Vec2 screen) = 0;
  virtual void FingerUp(int id) = 0;
  // A typing key went down (the engine's RawInput key codes). Feeds that do not type drop it.
  virtual void Key(int /*code*/) {}
};

class InputTranslator {
 public:
  explicit InputTranslator(InputFeed& feed) : feed_(feed) {}
  // The window's size in points and its drawable size in pixels (they differ on high DPI).
  void SetWindowGeometry(eng::Vec2 windowSize, eng::Vec2 drawableSize);
  // Logical pixels below the canvas kept for a banner strip (as the painter lays it out);
  // presses there go to the overlays only.
  void SetReservedBottom(float logicalPixels) { reservedBottom_ = logicalPixels; }
  // Where presses are offered first, at a logical point (origin top-left); true when taken.
  void SetOverlayPress(std::function<bool(eng::Vec2 logical)> press) { overlayPress_ = std::move(press); }
  // Whether an overlay covers the game now (typed keys are then dropped).
  void SetOverlayCovers(std::function<bool()> covers) { overlayCovers_ = std::move(covers); }
  // True when the event was an input event (used or deliberately ignored).
  bool Handle(const SDL_Event& event);
  // Only the overlay part of Handle: true when `event` is a press an overlay took (used
  // while the autopilot, not the mouse, drives the game).
  bool PressOverlay(const SDL_Event& event);

 private:
  std::optional<eng::Vec2> ToScreen(eng::Vec2 windowPoint) const;
  eng::Vec2 FingerWindowPoint(const SDL_Event& e) const;
  int FingerSlot(SDL_FingerID id);
  static int TypingKey(const SDL_KeyboardEvent& key);

  InputFeed& feed_;
  std::function<bool(eng::Vec2)> overlayPress_;
  std::function<bool()> overlayCovers_;
  eng::Vec2 LogicalArea() const;
  float reservedBottom_ = 0;
  eng::Vec2 windowSize_{1080, 1920};
  eng::Vec2 drawableSize_{1080, 1920};
  eng::Vec2 mouse_;
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;  // fingers whose press began on the canvas
};

}  // namespace player
