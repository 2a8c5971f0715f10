/*
 * Exposes only the level's scene entry; its builder stays private.
 */
#pragma once
#include "scenes/SceneCatalog.h"

namespace scenes {

SceneEntry Level43_GangAttackEntry();

}  // namespace scenes
