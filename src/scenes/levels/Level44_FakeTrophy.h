/*
 * Declares the function that returns this level's scene entry.
 */
#pragma once
#include "scenes/SceneCatalog.h"

namespace scenes {

SceneEntry Level44_FakeTrophyEntry();

}  // namespace scenes
