#pragma once
// A three-position switch on a UI element: a vertical swipe of more than triggerDistance
// screen pixels moves it one step up or down (down, centre, up), at once. One step per swipe.
#include "engine/ui/UiBehaviour.h"

namespace eng {
class RectTransform;
}

class UIPositionSliderInstant : public eng::UiBehaviour {
 public:
  // The element moved.
  eng::Handle<eng::RectTransform> uiImage;
  float downY = -250;
  float centerY = 0;
  float upY = 250;
  // Vertical swipe in screen pixels needed for one step.
  float triggerDistance = 75;
  // The switch reacts.
  bool canMove = true;

  void OnUiBeginDrag(const eng::PointerEventData& data) override;
  void OnUiDrag(const eng::PointerEventData& data) override;

 protected:
  void OnStart() override;

 private:
  void StepUp();
  void StepDown();
  float Height() const;
  void SetHeight(float y);

  float startDragY = 0;
  bool hasMovedThisDrag = false;
};
