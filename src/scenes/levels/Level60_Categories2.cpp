#include "game/levels/Level60_Categories2.h"

#include "scenes/levels/CategoryScene.h"

namespace scenes {

namespace {

using category_scene::Item;

const category_scene::Riddle kRiddle = {
    .items = {{"Bird", "🐦", "fly"},
              {"Fish", "🐟", "swim"},
              {"Butterfly", "🦋", "fly"},
              {"Octopus", "🐙", "swim"},
              {"Bee", "🐝", "fly"},
              {"Dolphin", "🐬", "swim"}},
};

void Build(eng::Engine& engine) {
  category_scene::BuildCategoryLevel<Level60_Categories2, Level60_Categories2Sounds>(engine, kRiddle);
}

}  // namespace

SceneEntry Level60_Categories2Entry() {
  return {.build = Build, .solve = category_scene::SortInto(kRiddle.items, "fly")};
}

}  // namespace scenes
