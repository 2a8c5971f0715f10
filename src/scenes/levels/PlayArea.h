#pragma once
// Keeps what the player drags inside the play area: a thing let go under the question card,
// under the Hint bar or half off the screen is left with only a sliver to take again.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace scenes {

// From now on `dragged`'s centre stays within [min, max] (world units) while it is dragged.
// Add it after the object's drag, so that each move of the drag is corrected as it is made
// (before its release is judged).
void KeepInPlayArea(eng::Object& dragged, eng::Vec2 min, eng::Vec2 max);

}  // namespace scenes
