#pragma once
// Scene of the level where two numbers dragged together make five.
#include "scenes/SceneCatalog.h"

namespace scenes {
SceneEntry Level7_NumberPlusEntry();
}
