/*
 * Each frame OnUpdate grows the step, moves the mover from its present position towards
 * points[nextIndex] and calls Arrive once it is within minDistanceRange. Arrive resets the step
 * and picks the next waypoint or ends the walk.
 */
#include "game/kit/tween/PathMoveLoopDefault.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/kit/tween/PathMath.h"

PathMoveLoopDefault::PathMoveLoopDefault() {
  Expose("StartMoving", [this] { startMove = true; });
  Expose("StopMoving", [this] { startMove = false; });
}

void PathMoveLoopDefault::OnStart() {
  if (!usePointsDirectly && !locationTransforms.empty()) {
    points.clear();
    for (auto& t : locationTransforms)
      if (t) points.push_back(t->transform().localPosition());
  }
  startMove = true;
  // Index 0 counts as the starting place, so the first target is the second point; with a single
  // point OnUpdate clamps this to 0.
  nextIndex = 1;
}

void PathMoveLoopDefault::OnUpdate() {
  if (points.empty() || !startMove) return;
  eng::Object* mover = objectToMove.get();
  if (!mover) return;
  // At speed 2 and 0.1 s frames this gives 0.2, 0.4, 0.6: a distance for MoveTowards, but for Lerp
  // and Slerp a fraction of the gap that remains.
  current += speed * engine().time().deltaTime;
  nextIndex = std::clamp(nextIndex, 0, static_cast<int>(points.size()) - 1);
  eng::Vec3 p = points[static_cast<size_t>(nextIndex)];
  eng::Vec3 x = mover->transform().localPosition();
  eng::Vec3 next;
  switch (movement) {
    case MovementType::Lerp:
      next = x + (p - x) * eng::Clamp01(current);
      break;
    case MovementType::Slerp:
      next = path_math::Slerp(x, p, current);
      break;
    case MovementType::MoveTowards:
    default:
      next = path_math::MoveTowards(x, p, current);
      break;
  }
  mover->transform().SetLocalPosition(next);
  if (eng::Vec3::Distance(next, p) <= minDistanceRange) Arrive();
}

void PathMoveLoopDefault::Arrive() {
  const bool last = nextIndex >= static_cast<int>(points.size()) - 1;
  current = 0;
  if (!last) {
    ++nextIndex;
  } else if (doLoopCircle) {
    nextIndex = 0;
  } else if (doLoopJump) {
    if (auto* mover = objectToMove.get()) mover->transform().SetLocalPosition(points.front());
    nextIndex = 1;
  } else {
    startMove = false;
    nextIndex = 1;
  }
}
