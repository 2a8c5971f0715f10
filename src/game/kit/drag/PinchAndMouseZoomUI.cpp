/*
 * Turns a pinch or wheel movement into a relative amount each frame and passes it to Zoom, which
 * scales the target and holds it within the limits. Reaching the upper limit sets the lock, and
 * OnUpdate then does nothing until ResetZoom.
 */
#include "game/kit/drag/PinchAndMouseZoomUI.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Preferences.h"

PinchAndMouseZoomUI::PinchAndMouseZoomUI() { Expose("ResetZoom", [this] { ResetZoom(); }); }

void PinchAndMouseZoomUI::OnCreate() {
  Instance = this;
  if (!target) target = object().GetComponent<eng::RectTransform>();
}

void PinchAndMouseZoomUI::OnUpdate() {
  // Locked, or a panel is open over the picture: the fingers and the wheel are not ours.
  if (zoomLocked || Preferences::isPause) return;
  PinchStep();
  // The pinch may have just reached maxScale, so the lock is read again before the wheel counts.
  if (!zoomLocked) WheelStep();
}

void PinchAndMouseZoomUI::PinchStep() {
  auto& input = engine().system<eng::InputSystem>();
  if (input.touchCount() != 2) return;
  const eng::Touch& a = input.GetTouch(0);
  const eng::Touch& b = input.GetTouch(1);
  // Both fingers must be on this element, not on something drawn over it.
  if (input.RaycastUI(a.position) != &object() || input.RaycastUI(b.position) != &object()) return;
  // Taking off each finger's delta gives its previous position: a distance going from 200 to 220
  // pixels at speed 0.005 yields 0.1.
  float previous = eng::Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
  float current = eng::Vec2::Distance(a.position, b.position);
  Zoom((current - previous) * pinchZoomSpeed);
}

void PinchAndMouseZoomUI::WheelStep() {
  float w = engine().system<eng::InputSystem>().mouseScrollDelta();
  if (std::fabs(w) < 0.01f) return;
  Zoom(w * mouseZoomSpeed);
}

void PinchAndMouseZoomUI::Zoom(float amount) {
  eng::Transform& t = target ? target->transform() : transform();
  // The amount is relative to the present scale: 0.1 takes 2 to 2.2.
  float s = (1 + amount) * t.localScale().x;
  if (s >= maxScale) {
    t.SetLocalScale({maxScale, maxScale, maxScale});
    LockZoom();
  } else if (s <= minScale) {
    t.SetLocalScale({minScale, minScale, minScale});
  } else {
    t.SetLocalScale({s, s, s});
  }
}

void PinchAndMouseZoomUI::LockZoom() {
  if (zoomLocked) return;
  zoomLocked = true;
  onMaxScaleReached.Raise();
}

void PinchAndMouseZoomUI::ResetZoom() {
  zoomLocked = false;
  eng::Transform& t = target ? target->transform() : transform();
  t.SetLocalScale({1, 1, 1});
}
