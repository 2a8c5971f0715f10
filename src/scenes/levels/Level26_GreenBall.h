#pragma once
// Scene of the level where blue and yellow mix into a green ball.
#include "scenes/SceneCatalog.h"

namespace scenes {
SceneEntry Level26_GreenBallEntry();
}
