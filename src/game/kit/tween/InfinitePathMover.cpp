#include "game/kit/tween/InfinitePathMover.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/kit/tween/PathMath.h"

InfinitePathMover::InfinitePathMover() {
  Expose("StartMove", [this] { StartMove(); });
  Expose("StopMove", [this] { StopMove(); });
}

void InfinitePathMover::OnStart() {
  if (auto* mover = objectToMove.get()) originalAbsScaleX = std::fabs(mover->transform().localScale().x);
  StartMove();
}

void InfinitePathMover::StartMove() {
  if (!objectToMove || points.size() < 2) return;
  // A routine stopped by deactivating this object leaves the flag set; the circuit must be
  // able to start again, so only a routine that still runs counts as moving.
  if (isMoving && moveRoutine.Running()) return;
  isMoving = true;
  moveRoutine = StartRoutine(MoveLoop());
  if (!moveRoutine.Running()) isMoving = false;
}

void InfinitePathMover::StopMove() {
  isMoving = false;
  if (moveRoutine.state()) StopRoutine(moveRoutine);
  moveRoutine = {};
}

eng::Routine InfinitePathMover::MoveLoop() {
  while (isMoving) {
    Step(engine().time().deltaTime);
    co_await eng::NextFrame{};
  }
}

void InfinitePathMover::Step(float dt) {
  eng::Object* mover = objectToMove.get();
  if (!mover || points.empty()) return;
  index = ((index % static_cast<int>(points.size())) + static_cast<int>(points.size())) % static_cast<int>(points.size());
  eng::Object* waypoint = points[static_cast<size_t>(index)].get();
  if (!waypoint) {
    // A destroyed waypoint is skipped rather than stopping the circuit.
    index = (index + 1) % static_cast<int>(points.size());
    return;
  }
  eng::Vec3 w = waypoint->transform().position();
  eng::Vec3 at = path_math::MoveTowards(mover->transform().position(), w, speed * dt);
  mover->transform().SetPosition(at);
  if (eng::Vec3::Distance(at, w) > reachDistance) return;
  eng::Vec3 s = mover->transform().localScale();
  s.x = waypoint->transform().localScale().x >= 0 ? originalAbsScaleX : -originalAbsScaleX;
  mover->transform().SetLocalScale(s);
  index = (index + 1) % static_cast<int>(points.size());
}
