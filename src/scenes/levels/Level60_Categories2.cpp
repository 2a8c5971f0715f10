#include "game/levels/Level60_Categories2.h"

#include "scenes/levels/CategoryScene.h"

namespace scenes {

namespace {

using category_scene::Item;

const category_scene::Riddle kRiddle = {
    .name = "Level60_Categories2",
    .question = "Drag every animal into a box, so that each box holds only one kind.",
    .hint = "Think of where they live: three of them fly in the sky, three swim in the sea. "
            "Put the flyers in one box and the swimmers in the other.",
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
  return {kRiddle.name, Build, category_scene::SortInto(kRiddle.items, "fly"), kRiddle.hint};
}

}  // namespace scenes
