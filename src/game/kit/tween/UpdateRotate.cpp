/*
 * Turns the object by rotationSpeed per frame, or per second with useDeltaTime.
 */
#include "game/kit/tween/UpdateRotate.h"

#include "engine/core/Engine.h"

void UpdateRotate::OnUpdate() {
  if (!isRotating) return;
  eng::Vec3 step = rotationSpeed;
  if (useDeltaTime) step *= engine().time().deltaTime;
  transform().Rotate(step);
}
