/*
 * Turns an object about z by the angle the pointer has swept around it since the press, added to
 * the angle the object had then. OnPointerPress records the start direction, angle and rotation
 * that OnPointerHold builds on, so a press has to come first. Each hold step works out the upper
 * limit afresh, then eases the rotation toward the pointer's angle or, outside the limits, toward
 * the nearer limit.
 */
#include "game/kit/drag/RotationEffector.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "game/framework/Preferences.h"
#include "game/kit/drag/DragAroundTarget.h"
#include "game/kit/drag/PointerWorld.h"

namespace {
// Signed angle in degrees from `from` to `to` about the viewing axis (0, 0, 1).
float SignedAngleAboutZ(eng::Vec3 from, eng::Vec3 to) {
  float lf = from.Length(), lt = to.Length();
  if (lf < 1e-15f || lt < 1e-15f) return 0;
  // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
  float cosA = std::clamp((from.x * to.x + from.y * to.y + from.z * to.z) / (lf * lt), -1.0f, 1.0f);
  float unsignedAngle = std::acos(cosA) * eng::kRadToDeg;
  float crossZ = from.x * to.y - from.y * to.x;
  // From (1, 0) to (0, 1) crossZ is 1, which gives +90; the other way round gives -90.
  return crossZ < 0 ? -unsignedAngle : unsignedAngle;
}

std::string Number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}
}  // namespace

void RotationEffector::OnStart() {
  // Limits should be set before this runs: with a drag target linked, each hold step scales the
  // saved maximum and overwrites zMaxLimit.
  baseMinLimit = zMinLimit;
  baseMaxLimit = zMaxLimit;
}

eng::Vec3 RotationEffector::DirectionToPointer() const {
  eng::Vec3 d = pointer_world::PointerPoint(engine()) - transform().position();
  d.z = 0;
  float len = d.Length();
  return len < 0.00001f ? eng::Vec3{} : d / len;
}

void RotationEffector::OnPointerPress() {
  if (!enabled() || Preferences::isPause) return;
  startPos = DirectionToPointer();
  startAngle = transform().localEulerAngles().z;
  lastRot = transform().localEulerAngles();
  OnDown.Raise();
}

void RotationEffector::OnPointerHold() {
  if (!enabled() || Preferences::isPause) return;
  // 1. The arc drag narrows the upper limit.
  if (auto* drag = dragTarget.get()) {
    float span = drag->maxAngle - drag->minAngle;
    float t = span != 0 ? (drag->currentAngle - drag->minAngle) / span : 0;
    // With a saved maximum of 90 and the drag halfway through its span, t is 0.5 and the limit 45.
    zMaxLimit = baseMaxLimit * (1 - eng::Clamp01(t));
  }
  // 2.
  if (transform().localEulerAngles().z > zMaxLimit) {
    transform().SetLocalEulerAngles({0, 0, zMaxLimit});
    lastRot = transform().localEulerAngles();
  }
  // 3.
  eng::Debug::Log(Number(zMinLimit));
  eng::Debug::Log(Number(zMaxLimit));
  // 4, 5.
  inputPos = DirectionToPointer();
  angle = SignedAngleAboutZ(startPos, inputPos) + startAngle;
  // 6.
  const float k = eng::Clamp01(turnSpeed);
  eng::Vec3 next;
  if (angle >= zMinLimit && angle <= zMaxLimit) {
    // With k 0.25, lastRot.z 10 and angle 30, z becomes 15; x and y ease toward 0 in the same way.
    target = lastRot + (eng::Vec3{0, 0, angle} - lastRot) * k;
    next = target;
  } else {
    eng::Vec3 current = transform().localEulerAngles();
    float nearer = std::fabs(current.z - zMinLimit) < std::fabs(current.z - zMaxLimit) ? zMinLimit : zMaxLimit;
    next = current + (eng::Vec3{0, 0, nearer} - current) * k;
  }
  // 7.
  transform().SetLocalEulerAngles(next);
  lastRot = transform().localEulerAngles();
}
