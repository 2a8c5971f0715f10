#pragma once
// What a level's scene file includes: the HUD, the art helpers, "dropped onto", the level
// list (which declares the file's Entry function) and the solve-script steps.
#include "scenes/DropOnto.h"
#include "scenes/GameArt.h"
#include "scenes/Hud.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SolveScript.h"
#include "scenes/levels/LevelList.h"
#include "scenes/sounds/GameSounds.h"
