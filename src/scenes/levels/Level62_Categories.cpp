#include "game/levels/Level62_Categories.h"

#include "scenes/levels/CategoryScene.h"

namespace scenes {

namespace {

using category_scene::Item;

const category_scene::Riddle kRiddle = {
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
  return {.build = Build, .solve = category_scene::SortInto(kRiddle.items, "fruit")};
}

}  // namespace scenes
