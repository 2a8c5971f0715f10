#pragma once
// The game's own level texts, built in from the level list levels/LevelList.txt (format:
// LevelTextsFormat.h).
#include <string_view>

#include "scenes/LevelTextsFormat.h"

namespace scenes {

// The whole built-in table, read once.
const LevelTextTable& GameLevelTexts();
// The texts of the level of that name; nullptr for a name the table does not hold.
const LevelText* FindLevelText(std::string_view levelName);

}  // namespace scenes
