#include "game/levels/Level60_Categories2.h"

#include "scenes/levels/CategoryScene.h"

namespace scenes {

// Two rows of three, as they stand above the frames.
SceneEntry Level60_Categories2Entry() {
  return category_scene::CategoryLevel<Level60_Categories2, Level60_Categories2Sounds>(
      {.items = {{"Bird", "🐦", "fly"}, {"Fish", "🐟", "swim"}, {"Butterfly", "🦋", "fly"},  //
                 {"Octopus", "🐙", "swim"}, {"Bee", "🐝", "fly"}, {"Dolphin", "🐬", "swim"}}},
      "fly");
}

}  // namespace scenes
