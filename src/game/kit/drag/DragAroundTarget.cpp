/*
 * Turns the pointer's position into a clamped angle around the target and rebuilds the object's
 * position from it, so the pointer's distance has no effect.
 */
#include "game/kit/drag/DragAroundTarget.h"

#include <algorithm>
#include <cmath>

#include "game/framework/Preferences.h"
#include "game/kit/drag/PointerWorld.h"

namespace {
float AngleSeenFrom(eng::Vec3 centre, eng::Vec3 p) { return std::atan2(p.y - centre.y, p.x - centre.x) * eng::kRadToDeg; }
}  // namespace

void DragAroundTarget::OnStart() {
  if (target) currentAngle = AngleSeenFrom(target->transform().position(), transform().position());
}

void DragAroundTarget::OnPointerHold() {
  if (!target || Preferences::isPause) return;
  eng::Vec3 centre = target->transform().position();
  // With limits -60 and 60, a pointer at 90 degrees holds the object at 60.
  float a = std::clamp(AngleSeenFrom(centre, pointer_world::PointerPoint(engine())), minAngle, maxAngle);
  currentAngle = a;
  float r = a * eng::kDegToRad;
  transform().SetPosition({centre.x + radius * std::cos(r), centre.y + radius * std::sin(r), centre.z});
}
