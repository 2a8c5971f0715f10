#include "game/levels/Level62_Categories.h"

#include "scenes/levels/CategoryScene.h"

namespace scenes {

// Two rows of three, as they stand above the frames.
SceneEntry Level62_CategoriesEntry() {
  return category_scene::CategoryLevel<Level62_Categories, Level62_CategoriesSound>(
      {.items = {{"Apple", "🍎", "fruit"}, {"Carrot", "🥕", "vegetable"}, {"Banana", "🍌", "fruit"},  //
                 {"Broccoli", "🥦", "vegetable"}, {"Grapes", "🍇", "fruit"}, {"Corn", "🌽", "vegetable"}}},
      "fruit");
}

}  // namespace scenes
