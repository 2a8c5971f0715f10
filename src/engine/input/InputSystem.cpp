/*
 * Feeds raw input into an InputFrame and, once a frame, routes the primary pointer's press.
 * BeginPress picks one owner, the UI first and then the world, and HoldPress and EndPress follow
 * that choice until release, whatever lies under the pointer by then. Handles track the pressed
 * world object, so its destruction in mid-press is noticed.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/PressRouting.h"
#include "engine/input/WorldPicker.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRaycaster.h"

namespace eng {

InputSystem::InputSystem(Engine& engine) : engine_(engine) {}

void InputSystem::Feed(const RawInput& in) {
  if (observer_) observer_(in);
  switch (in.kind) {
    case RawInput::Kind::Mouse: frame_.SetMouse(in.position, in.down); break;
    case RawInput::Kind::Wheel: frame_.AddWheel(in.wheel); break;
    case RawInput::Kind::TouchDown: frame_.TouchDown(in.fingerId, in.position); break;
    case RawInput::Kind::TouchMove: frame_.TouchMove(in.fingerId, in.position); break;
    case RawInput::Kind::TouchUp: frame_.TouchUp(in.fingerId); break;
    case RawInput::Kind::TouchCancel: frame_.TouchUp(in.fingerId, true); break;
    case RawInput::Kind::Key: frame_.KeyDown(in.key); break;
  }
}

Object* InputSystem::RaycastUI(Vec2 screen) const {
  Vec3 world = ScreenToWorldThroughMain(engine_, screen);
  Graphic* g = RaycastGraphic(engine_, world.xy());
  return g ? &g->object() : nullptr;
}

Object* InputSystem::pressedUiObject() const { return owner_ == PressOwner::Ui ? uiPress_.handler() : nullptr; }

float InputSystem::screenToReference() const {
  int h = engine_.platform().screenHeight;
  // On a 960-pixel-high screen the 1920-high reference gives a factor of 2; a height of zero falls
  // back to 1 and avoids the division.
  return h > 0 ? kReferenceHeight / static_cast<float>(h) : 1.0f;
}

void InputSystem::BeforeSceneUnload() {
  // The new scene starts with no press held; nothing of the old one hears a release.
  owner_ = PressOwner::None;
  // The pointer itself may still be down, but with no owner the following hold and release frames
  // do nothing until a new press begins.
  worldPress_.Reset();
  uiPress_.Reset();
}

void InputSystem::Input() {
  frame_.Advance();
  const PrimaryPointer& p = frame_.primary();
  // A press frame has held set as well, so pressed is tested first; BeginPress sends the first
  // world hold itself.
  if (p.pressed)
    BeginPress();
  else if (p.held)
    HoldPress();
  else if (p.released)
    EndPress();
}

PointerEventData InputSystem::EventData() const {
  const PrimaryPointer& p = frame_.primary();
  return {p.position, p.delta, p.pressPosition, p.id};
}

void InputSystem::BeginPress() {
  Vec2 screen = frame_.primary().position;
  if (Object* hit = RaycastUI(screen)) {
    owner_ = PressOwner::Ui;
    uiPress_.Begin(*hit, EventData());
    return;
  }
  Object* target = PickWorldObject(engine_, ScreenToWorldThroughMain(engine_, screen).xy());
  if (!target) {
    owner_ = PressOwner::None;
    return;
  }
  owner_ = PressOwner::World;
  // Stored before the press step runs, so HoldPress below looks the object up afresh and sends
  // nothing if that step destroyed or deactivated it.
  worldPress_.Reset(target);
  SendPointerStep(*target, &Component::OnPointerPress, "press");
  // The press frame is also the first hold frame.
  HoldPress();
}

void InputSystem::HoldPress() {
  if (owner_ == PressOwner::Ui) {
    uiPress_.Hold(EventData(), screenToReference());
  } else if (owner_ == PressOwner::World) {
    Object* o = worldPress_.get();
    if (!TakesPointerSteps(o)) {
      // The owner stays World with an empty handle, so the rest of this press reaches nobody, even
      // if the object is activated again.
      worldPress_.Reset();
      return;
    }
    SendPointerStep(*o, &Component::OnPointerHold, "hold");
  }
}

void InputSystem::EndPress() {
  PressOwner owner = owner_;
  // Cleared before any step is sent, so code run by the release already sees no press held.
  owner_ = PressOwner::None;
  if (owner == PressOwner::Ui) {
    // The graphic under the release point is passed along, since a click depends on releasing over
    // the same handler.
    uiPress_.End(EventData(), RaycastUI(frame_.primary().position));
  } else if (owner == PressOwner::World) {
    Object* o = worldPress_.get();
    worldPress_.Reset();
    if (TakesPointerSteps(o)) SendPointerStep(*o, &Component::OnPointerRelease, "release");
  }
}

}  // namespace eng
