/*
 * Declares the entry that gives access to the television level's builder and solution.
 */
#pragma once
#include "scenes/SceneCatalog.h"

namespace scenes {

SceneEntry Level67_TurnOnTvEntry();

}  // namespace scenes
