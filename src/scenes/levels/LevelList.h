#pragma once
// The level list in code: OUTWIT_LEVELS(LEVEL) calls LEVEL(Name) for every level of
// levels/LevelList.txt, in play order; the build writes it from the names of the list's
// blocks (LevelListData.h.in). A level's scene file defines `scenes::SceneEntry <Name>Entry()`;
// this header declares it and SceneCatalog.cpp puts it in play order. Adding a level is
// adding its block to LevelList.txt.
#include "scenes/SceneCatalog.h"
#include "scenes/levels/LevelListData.h"

namespace scenes {
#define OUTWIT_DECLARE_LEVEL(Name) SceneEntry Name##Entry();
OUTWIT_LEVELS(OUTWIT_DECLARE_LEVEL)
#undef OUTWIT_DECLARE_LEVEL
}  // namespace scenes
