/*
 * Exposes the black goat level's scene builder and solve script.
 */
#pragma once
#include "scenes/SceneCatalog.h"

namespace scenes {

SceneEntry Level51_BlackGoatEntry();

}  // namespace scenes
