#include "scenes/LevelTexts.h"

#include "scenes/LevelTextsData.h"

namespace scenes {

const LevelTextTable& GameLevelTexts() {
  // Read-only after the first call; the level-texts test parses the same bytes, so a table
  // that does not read never reaches a player.
  static const LevelTextTable table = ParseLevelTexts(kBuiltInLevelTexts);
  return table;
}

const LevelText* FindLevelText(std::string_view levelName) {
  const auto& table = GameLevelTexts();
  const auto it = table.find(levelName);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace scenes
