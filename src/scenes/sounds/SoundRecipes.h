#pragma once
// The parts of the game's sound table, one per recipe file. Only GameSounds.cpp puts them
// together; scene builders ask for clips by name (scenes/sounds/GameSounds.h).
#include "engine/audio/SoundLibrary.h"

namespace scenes::sound_recipes {

using eng::SoundRecipeTable;

void AddUiSounds(SoundRecipeTable& table);
void AddWorldSounds(SoundRecipeTable& table);
void AddMusic(SoundRecipeTable& table);
void AddLevelSounds(SoundRecipeTable& table);
void AddSingleActionSounds(SoundRecipeTable& table);

}  // namespace scenes::sound_recipes
