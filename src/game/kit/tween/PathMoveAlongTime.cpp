/*
 * Places the object each frame by the elapsed share of timeToComplete, until isCompleted is set.
 */
#include "game/kit/tween/PathMoveAlongTime.h"

#include "engine/core/Engine.h"

PathMoveAlongTime::PathMoveAlongTime() { Expose("ResetAndRestart", [this] { ResetAndRestart(); }); }

void PathMoveAlongTime::OnStart() { startPosition = transform().localPosition(); }

void PathMoveAlongTime::OnUpdate() {
  if (isCompleted) return;
  time += engine().time().deltaTime;
  // A zero length completes at once instead of dividing by zero.
  float t = timeToComplete > 0 ? time / timeToComplete : 1.0f;
  // With timeToComplete 2 and time 0.5, t is 0.25, a quarter of the way; the clamp keeps a long
  // last frame from overshooting.
  transform().SetLocalPosition(startPosition + (endPosition - startPosition) * eng::Clamp01(t));
  if (t >= 1) isCompleted = true;
}

void PathMoveAlongTime::ResetAndRestart() {
  time = 0;
  isCompleted = false;
}
