#include "game/levels/Level62_Categories.h"

#include "scenes/levels/CategoryScene.h"

namespace scenes {

namespace {

using category_scene::Item;

const category_scene::Riddle kRiddle = {
    .name = "Level62_Categories",
    .question = "Drag all the food into the two boxes, so that each box holds only one kind.",
    .hint = "Three of them are sweet fruit, three are vegetables. Fruit in one box, vegetables in the other.",
    .items = {{"Apple", "🍎", "fruit"},
              {"Carrot", "🥕", "vegetable"},
              {"Banana", "🍌", "fruit"},
              {"Broccoli", "🥦", "vegetable"},
              {"Grapes", "🍇", "fruit"},
              {"Corn", "🌽", "vegetable"}},
};

void Build(eng::Engine& engine) {
  category_scene::BuildCategoryLevel<Level62_Categories, Level62_CategoriesSound>(engine, kRiddle);
}

}  // namespace

SceneEntry Level62_CategoriesEntry() {
  return {kRiddle.name, Build, category_scene::SortInto(kRiddle.items, "fruit"), kRiddle.hint};
}

}  // namespace scenes
