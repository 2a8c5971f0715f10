#pragma once
// Scene of the level whose hexagon hides behind another shape.
#include "scenes/SceneCatalog.h"

namespace scenes {
SceneEntry Level77_HexagonEntry();
}
