#pragma once
// Scene of the level with the whistling kettle to switch off.
#include "scenes/SceneCatalog.h"

namespace scenes {
SceneEntry Level31_TurnOffKettleEntry();
}
