/*
 * Turns one held pointer into steps on a handler: Begin stores the handler found for the hit
 * object, Hold runs while the press lasts and starts a drag past the threshold, and End sends the
 * closing steps. TakesPointerSteps is asked again before each later step, because the code run by
 * one step may change the handler.
 */
#include "engine/input/UiPress.h"

#include "engine/core/Object.h"
#include "engine/input/PressRouting.h"
#include "engine/ui/UiRaycaster.h"

namespace eng {

void UiPress::Begin(Object& hit, const PointerEventData& data) {
  Object& handler = UiEventHandlerOf(hit);
  handler_.Reset(&handler);
  dragging_ = false;
  SendUiStep(handler, &Component::OnUiPointerDown, data, "pointer down");
}

void UiPress::Hold(const PointerEventData& data, float screenToReference) {
  Object* h = handler_.get();
  if (!TakesPointerSteps(h)) return Reset();
  bool moved = data.delta != Vec2{};
  if (!dragging_) {
    // With a factor of 0.5, a move of 20 pixels gives exactly 10 and is still no drag; 22 pixels
    // give 11 and start one.
    if (Vec2::Distance(data.position, data.pressPosition) * screenToReference <= kDragThreshold) return;
    dragging_ = true;
    SendUiStep(*h, &Component::OnUiBeginDrag, data, "begin drag");
    moved = true;  // the move that crossed the threshold is also the first drag
  }
  if (moved && TakesPointerSteps(handler_.get())) SendUiStep(*h, &Component::OnUiDrag, data, "drag");
}

void UiPress::End(const PointerEventData& data, Object* releasedOver) {
  Object* h = handler_.get();
  bool wasDragging = dragging_;
  // Cleared before any step goes out, so the handler's code already sees no active press; h and
  // wasDragging keep what is needed below.
  Reset();
  if (!TakesPointerSteps(h)) return;
  SendUiStep(*h, &Component::OnUiPointerUp, data, "pointer up");
  bool overSame = releasedOver && &UiEventHandlerOf(*releasedOver) == h;
  if (overSame && TakesPointerSteps(h)) SendUiStep(*h, &Component::OnUiClick, data, "click");
  if (wasDragging && TakesPointerSteps(h)) SendUiStep(*h, &Component::OnUiEndDrag, data, "end drag");
}

void UiPress::Reset() {
  handler_.Reset();
  dragging_ = false;
}

}  // namespace eng
