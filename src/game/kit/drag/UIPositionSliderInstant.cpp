/*
 * Moves a UI element between three fixed heights. OnUiBeginDrag records where the swipe starts and
 * rearms the step, and OnUiDrag calls StepUp or StepDown once the pointer is far enough from
 * there. No position index is stored: a step compares the element's current anchored y with the
 * three heights, so an element resting at some other height does not move.
 */
#include "game/kit/drag/UIPositionSliderInstant.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Preferences.h"

namespace {
// Equal within a millionth of the larger value (and a few float steps near zero).
bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}
}  // namespace

void UIPositionSliderInstant::OnStart() { SetHeight(centerY); }

float UIPositionSliderInstant::Height() const { return uiImage ? uiImage->anchoredPosition().y : 0; }

void UIPositionSliderInstant::SetHeight(float y) {
  if (!uiImage) return;
  eng::Vec2 p = uiImage->anchoredPosition();
  uiImage->SetAnchoredPosition({p.x, y});
}

void UIPositionSliderInstant::OnUiBeginDrag(const eng::PointerEventData& data) {
  if (!canMove || Preferences::isPause) return;
  startDragY = data.position.y;
  hasMovedThisDrag = false;
}

void UIPositionSliderInstant::OnUiDrag(const eng::PointerEventData& data) {
  if (!canMove || hasMovedThisDrag || Preferences::isPause) return;
  float d = data.position.y - startDragY;
  // With the default 75, a drag begun at y 100 steps up above 175 and down below 25; exactly 75
  // away does nothing.
  if (d > triggerDistance) {
    StepUp();
    // Set even if the switch was already at its end, so that swipe is used up too.
    hasMovedThisDrag = true;
  } else if (d < -triggerDistance) {
    StepDown();
    hasMovedThisDrag = true;
  }
}

void UIPositionSliderInstant::StepUp() {
  if (!canMove) return;
  float y = Height();
  if (Approximately(y, downY))
    SetHeight(centerY);
  else if (Approximately(y, centerY))
    SetHeight(upY);
}

void UIPositionSliderInstant::StepDown() {
  if (!canMove) return;
  float y = Height();
  if (Approximately(y, upY))
    SetHeight(centerY);
  else if (Approximately(y, centerY))
    SetHeight(downY);
}
