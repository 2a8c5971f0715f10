#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

InputSystem::InputSystem(Engine& engine) : engine_(engine) {}

void InputSystem::SetMouse(Vec2 position, bool leftButtonDown) {
  rawMouse_ = position;
  rawMouseDown_ = leftButtonDown;
}

void InputSystem::AddWheel(float deltaY) { rawWheel_ += deltaY; }

void InputSystem::TouchDown(int fingerId, Vec2 position) {
  std::erase_if(rawTouches_, [&](const RawTouch& t) { return t.id == fingerId; });
  rawTouches_.push_back({fingerId, position, true, false});
}

void InputSystem::TouchMove(int fingerId, Vec2 position) {
  for (auto& t : rawTouches_)
    if (t.id == fingerId) t.pos = position;
}

void InputSystem::TouchUp(int fingerId) {
  for (auto& t : rawTouches_)
    if (t.id == fingerId) t.ended = true;
}

void InputSystem::TouchCancel(int fingerId) { TouchUp(fingerId); }

Object* InputSystem::RaycastUI(Vec2) const { return nullptr; }

void InputSystem::BeforeSceneUnload() {
  worldPress_.Reset();
  uiPress_.Reset();
  uiDragTarget_.Reset();
  uiDragging_ = false;
}

void InputSystem::Input() {
  lastMousePosition_ = mousePosition_;
  mouseWasDown_ = mouseDown_;
  mousePosition_ = rawMouse_;
  mouseDown_ = rawMouseDown_;
  wheelFrame_ = rawWheel_;
  rawWheel_ = 0;
  DispatchPrimary();
}

void InputSystem::DispatchPrimary() {}

}  // namespace eng
