/*
 * Declares the entry function through which the leaking pipe level is reached.
 */
#pragma once
#include "scenes/SceneCatalog.h"

namespace scenes {

SceneEntry Level72_StopLeakEntry();

}  // namespace scenes
