/*
 * Gathers raw device events between frames and once a frame turns the primary pointer into press,
 * hold and release steps for one receiver. Feed only fills frame_; Input advances it, copies the
 * pointer into primary_ for the queries and runs at most one of BeginPress, HoldPress and
 * EndPress. BeginPress picks the receiver and keeps it in owner_, which routes the later steps.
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

// With the 1920-high canvas, a 960-pixel-high screen gives 2. A height of 0 gives 1, avoiding a
// division by zero.
float InputSystem::screenToReference() const {
  int h = engine_.platform().screenHeight;
  return h > 0 ? kReferenceHeight / static_cast<float>(h) : 1.0f;
}

bool InputSystem::settling() const { return engine_.time().realtime < refusal_.settleUntil(); }

void InputSystem::BeforeSceneUnload() {
  // The new scene starts with no press held; nothing of the old one hears a release, and a
  // press still held is refused in the new scene until it ends.
  owner_ = PressOwner::None;
  worldPress_.Reset();
  uiPress_.Reset();
  // Reads frame_ because primary_ reads as up during a refused press, which must stay refused if
  // still held here.
  refusal_.SceneChange(engine_.time().realtime, frame_.primary().held);
  if (refusal_.refusing()) primary_.held = primary_.pressed = primary_.released = false;
}

void InputSystem::Input() {
  frame_.Advance();
  const PrimaryPointer& p = frame_.primary();
  // The steps below read the queries: they see this frame's pointer.
  primary_ = p;
  // Tested before the refusing checks, as a new press is judged afresh by Refuses.
  if (p.pressed)
    BeginPress();
  else if (p.held && !refusal_.refusing())
    HoldPress();
  else if (p.released && !refusal_.refusing())
    EndPress();
  // Repeated after the steps because BeginPress may just have refused the press; frame_ keeps the
  // real state.
  if (refusal_.refusing()) primary_.held = primary_.pressed = primary_.released = false;
  // Must follow the clearing above, or the release of a refused press would show in the queries.
  if (!p.held) refusal_.PointerUp();
}

PointerEventData InputSystem::EventData() const {
  const PrimaryPointer& p = frame_.primary();
  return {p.position, p.delta, p.pressPosition, p.id};
}

void InputSystem::BeginPress() {
  owner_ = PressOwner::None;
  Vec2 screen = frame_.primary().position;
  Vec2 spot = screen * screenToReference();
  const double now = engine_.time().realtime;
  Object* hit = RaycastUI(screen);
  // For example, after a tap ended at 10.0 s, a different handler on that spot is refused at 10.2
  // s but not at 10.4 s.
  if (refusal_.Refuses(now, spot, hit ? &UiEventHandlerOf(*hit) : nullptr)) return;
  if (hit) {
    refusal_.Taken(spot, &UiEventHandlerOf(*hit));
    owner_ = PressOwner::Ui;
    uiPress_.Begin(*hit, EventData());
    return;
  }
  Object* target = PickWorldObject(engine_, ScreenToWorldThroughMain(engine_, screen).xy());
  // An empty spot is recorded too, so a button that then appears there counts as a replacement.
  refusal_.Taken(spot, target);
  if (!target) return;
  owner_ = PressOwner::World;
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
      // The object gets nothing more from this press, even if it could take steps again later.
      worldPress_.Reset();
      return;
    }
    SendPointerStep(*o, &Component::OnPointerHold, "hold");
  }
}

void InputSystem::EndPress() {
  // Refused presses never get here, so repeated refused taps don't prolong the guard time.
  refusal_.Ended(engine_.time().realtime);
  PressOwner owner = owner_;
  owner_ = PressOwner::None;
  if (owner == PressOwner::Ui) {
    uiPress_.End(EventData(), RaycastUI(frame_.primary().position));
  } else if (owner == PressOwner::World) {
    Object* o = worldPress_.get();
    // Cleared before the call, so the release step already sees no pressed world object.
    worldPress_.Reset();
    if (TakesPointerSteps(o)) SendPointerStep(*o, &Component::OnPointerRelease, "release");
  }
}

}  // namespace eng
