#pragma once
// Scene of the level where a donut stands in for a flat tyre.
#include "scenes/SceneCatalog.h"

namespace scenes {
SceneEntry Level1_DonutLevelEntry();
}
