#pragma once
// Scene of the level where the red of a watermelon is inside it.
#include "scenes/SceneCatalog.h"

namespace scenes {
SceneEntry Level22_WatermelonRedEntry();
}
