#pragma once
// Scene of the level whose phone password is a drawn pattern.
#include "scenes/SceneCatalog.h"

namespace scenes {
SceneEntry Level8_FindPasswordEntry();
}
