#pragma once
// Small steps the staged scene levels share: freezing a drag where it is, showing the tick
// object, and the button the player just clicked.
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/kit/drag/DragComponent.h"

namespace staged {

// Frozen where it is: a locked drag takes no press and does not glide back, not even from
// the release that is being handled.
void LockDrag(DragComponent* drag);
void Show(eng::Object* object, bool shown = true);
// The button the engine's selection holds (the one just clicked), or nullptr.
eng::Button* ClickedButton(eng::Engine& engine);

}  // namespace staged
