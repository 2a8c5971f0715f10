#pragma once
// What a level's scene file includes: the HUD, the art helpers, "dropped onto", the small
// answers to decoys (Feedback.h), the level list (which declares the file's Entry function),
// the clips by name and the solve-script steps.
#include "scenes/DropOnto.h"
#include "scenes/Particles.h"
#include "scenes/Feedback.h"
#include "scenes/GameArt.h"
#include "scenes/Hud.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SolveScript.h"
#include "scenes/levels/LevelList.h"
#include "scenes/sounds/GameSounds.h"
