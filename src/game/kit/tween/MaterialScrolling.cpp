/*
 * Multiplies the scroll by frame time, so its speed does not depend on frame rate.
 */
#include "game/kit/tween/MaterialScrolling.h"

#include "engine/core/Engine.h"

void MaterialScrolling::OnUpdate() {
  if (!material) return;
  float dt = engine().time().deltaTime;
  material->mainTextureOffset += scrollOffset * dt;
}
