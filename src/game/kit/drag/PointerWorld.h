#pragma once
// The pointer's screen position as a world point through the main camera, at depth 0 (exact
// for x and y with the orthographic camera). The gesture components share it.
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace pointer_world {

inline eng::Vec3 PointerPoint(eng::Engine& engine) {
  eng::Vec3 p = eng::ScreenToWorldThroughMain(engine, engine.system<eng::InputSystem>().mousePosition());
  p.z = 0;
  return p;
}

}  // namespace pointer_world
