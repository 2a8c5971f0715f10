#pragma once
// Pointer and touch input. The player (or a test) feeds raw device state in screen pixels
// (origin bottom-left); once a frame, in the input phase, this system turns it into the
// query API below and dispatches the primary pointer's press:
//  - first to the UI: the topmost graphic that takes touches (DrawList order) takes the
//    press, whatever is below it; its handler object gets pointer down, begin-drag / drag
//    after the pointer moved past UiPress::kDragThreshold, pointer up, a click when the
//    release is over the same handler, and end-drag;
//  - otherwise to the topmost world collider under the pointer (through the main camera at
//    depth 0): every enabled component of its object gets OnPointerPress, then OnPointerHold
//    on that frame and each following frame the press is held, and OnPointerRelease when it
//    ends, wherever the pointer is then.
// An object destroyed or deactivated during its press gets nothing more for that press.
// Quick hands are kept from acting on what they did not see (see PressRefusal):
//  - a press held over a scene change never acts in the new scene, and a new scene takes no
//    press in its first moment (SetSceneSettleSeconds);
//  - a UI handler that took the place of another under the finger takes no press until a
//    short moment has passed since the last press there ended.
// A refused press is not seen by anything: the mouse queries read as up until it ends.
// Full rules: docs/engine-input-ui.md.
#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/InputFrame.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PressRefusal.h"
#include "engine/input/RawInput.h"
#include "engine/input/UiPress.h"

namespace eng {

class Engine;
class Object;

class InputSystem : public EngineSystem {
 public:
  explicit InputSystem(Engine& engine);
  int order() const override { return -100; }

  // --- Raw feed (player, tests). Positions in screen pixels, origin bottom-left. ---
  // Every feed call goes through Feed, the one way in (recordings watch it, replays use it).
  void Feed(const RawInput& input);
  void SetMouse(Vec2 position, bool leftButtonDown) { Feed(RawInput::Mouse(position, leftButtonDown)); }
  void AddWheel(float deltaY) { Feed(RawInput::Wheel(deltaY)); }
  void TouchDown(int fingerId, Vec2 position) { Feed(RawInput::TouchDown(fingerId, position)); }
  void TouchMove(int fingerId, Vec2 position) { Feed(RawInput::TouchMove(fingerId, position)); }
  void TouchUp(int fingerId) { Feed(RawInput::TouchUp(fingerId)); }
  void TouchCancel(int fingerId) { Feed(RawInput::TouchCancel(fingerId)); }
  void KeyDown(int code) { Feed(RawInput::KeyDown(code)); }
  // Hears each raw input before the input system takes it in; empty: nobody listens.
  void SetFeedObserver(std::function<void(const RawInput&)> observer) { observer_ = std::move(observer); }

  // --- Queries, stable for the whole frame. ---
  // The mouse queries follow the primary pointer (the first touch stands in for the mouse
  // when touches exist), so code written for the mouse also works with a finger.
  // A refused press reads as up (held, pressed and released false) for its whole length.
  Vec2 mousePosition() const { return primary_.position; }
  bool GetMouseButton(int button = 0) const { return button == 0 && primary_.held; }
  bool GetMouseButtonDown(int button = 0) const { return button == 0 && primary_.pressed; }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && primary_.released; }
  const PrimaryPointer& primaryPointer() const { return primary_; }
  float mouseScrollDelta() const { return frame_.wheel(); }
  // Keys that went down since the last frame (RawInput's key codes), in order.
  const std::vector<int>& keysDown() const { return frame_.keysDown(); }
  int touchCount() const { return static_cast<int>(frame_.touches().size()); }
  const Touch& GetTouch(int index) const { return frame_.touches().at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return frame_.touches(); }

  // The UI object a button click last selected (the "currently selected object").
  Object* currentSelectedObject() const { return selected_.get(); }
  void SetSelectedObject(Object* o) { selected_ = Handle<Object>(o); }
  // The object of the topmost UI graphic that takes touches at a screen point, or nullptr.
  Object* RaycastUI(Vec2 screen) const;
  bool IsPointerOverUI(Vec2 screen) const { return RaycastUI(screen) != nullptr; }
  // The world object that currently holds the press, if any.
  Object* pressedWorldObject() const { return worldPress_.get(); }
  // The UI handler object that currently holds the press, if any.
  Object* pressedUiObject() const;
  // Screen pixels to reference pixels of the 1920-high canvas.
  float screenToReference() const;
  // Real seconds at the start of each new scene in which no press lands (0: none; the game
  // sets its own).
  void SetSceneSettleSeconds(float seconds) { refusal_.sceneSettleSeconds = seconds < 0 ? 0 : seconds; }
  float sceneSettleSeconds() const { return refusal_.sceneSettleSeconds; }
  // The running scene is still in its settling moment: a press now would be refused.
  bool settling() const;
  // The current press of the primary pointer is refused (see PressRefusal).
  bool pressRefused() const { return refusal_.refusing(); }

  void Input() override;
  void BeforeSceneUnload() override;

 private:
  enum class PressOwner { None, Ui, World };
  void BeginPress();
  void NoteRelease();
  void HoldPress();
  void EndPress();
  PointerEventData EventData() const;

  Engine& engine_;
  InputFrame frame_;
  PrimaryPointer primary_;  // what the queries report: the frame's pointer, or up while refused
  PressRefusal refusal_;
  Handle<Object> selected_;
  PressOwner owner_ = PressOwner::None;
  Handle<Object> worldPress_;
  UiPress uiPress_;
  std::function<void(const RawInput&)> observer_;
};

}  // namespace eng
