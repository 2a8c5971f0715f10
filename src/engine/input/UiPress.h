#pragma once
// A press the UI took: pointer down on the handler object, begin-drag once the pointer has
// moved past the drag threshold, drag on every frame it moves after that, and on release
// pointer up, a click when the release is over the same handler, and end-drag.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"

namespace eng {

class Engine;
class Object;

class UiPress {
 public:
  // Reference pixels (of the 1920-high canvas) the pointer must move before a drag begins.
  static constexpr float kDragThreshold = 10;

  // Starts a press on the handler of `hit` (a graphic's object).
  void Begin(Object& hit, const PointerEventData& data);
  // A frame with the press held; `screenToReference` turns screen pixels into reference ones.
  void Hold(const PointerEventData& data, float screenToReference);
  // The press ended; `releasedOver` is the graphic object under the pointer (or nullptr).
  void End(const PointerEventData& data, Object* releasedOver);
  void Reset();

  bool active() const { return static_cast<bool>(handler_); }
  Object* handler() const { return handler_.get(); }
  bool dragging() const { return dragging_; }

 private:
  Handle<Object> handler_;
  bool dragging_ = false;
};

}  // namespace eng
