#pragma once
// The level list: scene names in play order; level number n is element n - 1.
// A data asset shared by the splash and every end screen, not a scene object.
#include <memory>
#include <string>
#include <vector>

struct LevelDatabase {
  std::vector<std::string> levelSceneNames;
};

using LevelDatabaseRef = std::shared_ptr<const LevelDatabase>;
