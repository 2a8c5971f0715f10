#pragma once
// Pointer and touch input. The player (or a test) feeds raw device state in screen pixels
// (origin bottom-left); once a frame, in the input phase, this system turns it into the
// query API below and dispatches presses: first to the UI (the topmost graphic that takes
// touches), otherwise to the topmost world collider under the pointer, which then gets
// OnPointerHold every frame and OnPointerRelease when the press ends, wherever it is.
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Engine;
class Object;
class Component;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// What a UI element is told about a pointer.
struct PointerEventData {
  Vec2 position;       // screen pixels
  Vec2 delta;          // movement this frame
  Vec2 pressPosition;  // where the press began
  int pointerId = -1;  // -1 mouse, else finger id
};

class InputSystem : public EngineSystem {
 public:
  explicit InputSystem(Engine& engine);
  int order() const override { return -100; }

  // --- Raw feed (player, tests). Positions in screen pixels, origin bottom-left. ---
  void SetMouse(Vec2 position, bool leftButtonDown);
  void AddWheel(float deltaY);
  void TouchDown(int fingerId, Vec2 position);
  void TouchMove(int fingerId, Vec2 position);
  void TouchUp(int fingerId);
  void TouchCancel(int fingerId);

  // --- Queries, stable for the whole frame. ---
  Vec2 mousePosition() const { return mousePosition_; }
  bool GetMouseButton(int button = 0) const { return button == 0 && mouseDown_; }
  bool GetMouseButtonDown(int button = 0) const { return button == 0 && mouseDown_ && !mouseWasDown_; }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && !mouseDown_ && mouseWasDown_; }
  float mouseScrollDelta() const { return wheelFrame_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }

  // The UI object a button click last selected (the "currently selected object").
  Object* currentSelectedObject() const { return selected_.get(); }
  void SetSelectedObject(Object* o) { selected_ = Handle<Object>(o); }
  // Topmost UI graphic that takes touches at a screen point, or nullptr.
  Object* RaycastUI(Vec2 screen) const;
  // The world object that currently holds the press, if any.
  Object* pressedWorldObject() const { return worldPress_.get(); }

  void Input() override;
  void BeforeSceneUnload() override;

 private:
  struct RawTouch {
    int id;
    Vec2 pos;
    bool down;
    bool ended;
  };
  void DispatchPrimary();
  Engine& engine_;
  Vec2 rawMouse_;
  bool rawMouseDown_ = false;
  float rawWheel_ = 0;
  std::vector<RawTouch> rawTouches_;
  Vec2 mousePosition_, lastMousePosition_;
  bool mouseDown_ = false, mouseWasDown_ = false;
  float wheelFrame_ = 0;
  std::vector<Touch> touches_;
  Handle<Object> selected_;
  Handle<Object> worldPress_;
  Handle<Object> uiPress_;
  Handle<Object> uiDragTarget_;
  bool uiDragging_ = false;
  Vec2 pressPosition_;
};

}  // namespace eng
