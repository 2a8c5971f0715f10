#pragma once
// The first scene's housekeeping objects, all kept across scene loads: the scene-change
// logger, the low-memory responder and the one-time review prompt with its review request.
#include "engine/core/Engine.h"

namespace scenes {

void BuildHousekeeping(eng::Engine& engine);

}  // namespace scenes
