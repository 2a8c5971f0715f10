#pragma once
// Steps the staged scene levels share: freezing a drag where it stands, and the finish
// routine that waits, shows the tick object and hands the win to the base.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/framework/BaseLevel.h"
#include "game/kit/drag/DragComponent.h"

namespace staged {

// No more presses, no glide home, and a drag in progress ends where it is.
void LockInPlace(DragComponent* drag);

// Shows `ansChecker` and calls LevelComplete.
void ShowTickAndComplete(BaseLevel& level, const eng::Handle<eng::Object>& ansChecker);

// EnableCompletePanel: wait `seconds`, show `ansChecker`, LevelComplete. Run it with the
// level's own StartRoutine, so that it stops with the scene.
eng::Routine EnableCompletePanel(BaseLevel& level, eng::Handle<eng::Object> ansChecker, float seconds);

}  // namespace staged
