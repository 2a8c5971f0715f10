/*
 * Offers the staged finish and a drag freeze as free functions, for levels that pass themselves in
 * as a BaseLevel.
 */
#include "game/levels/StagedLevelSteps.h"

namespace staged {

void LockInPlace(DragComponent* drag) {
  if (!drag) return;
  drag->is_dragable = false;
  drag->is_allowed_to_return = false;
  // Ends the drag in progress. Tweens are left alone here, whereas StagedLevel::Lock kills them.
  drag->isDragging = false;
}

void ShowTickAndComplete(BaseLevel& level, const eng::Handle<eng::Object>& ansChecker) {
  if (auto* tick = ansChecker.get()) tick->SetActive(true);
  level.LevelComplete();
}

// The handle is taken by value because the routine outlives the call that starts it, and a
// reference could dangle during the wait. The level is still a reference, so it must live until
// the routine ends.
eng::Routine EnableCompletePanel(BaseLevel& level, eng::Handle<eng::Object> ansChecker, float seconds) {
  co_await eng::WaitSeconds{seconds};
  ShowTickAndComplete(level, ansChecker);
}

}  // namespace staged
