#pragma once
// A button clicks when a press that began on it ends over it while it is interactable.
// The clicked button becomes the currently selected UI object.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace eng {

class Graphic;

class Button : public Component {
 public:
  bool interactable = true;
  SceneEvent onClick;
  Handle<Graphic> targetGraphic;  // tinted while pressed; defaults to the Graphic on the object
  Color pressedTint{0.82f, 0.82f, 0.82f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.6f};

  bool pressedNow = false;  // a press that began on this button is held
  // Clicks as a tap would (used by autoplay and tests after a real press and release).
  void Click();
};

}  // namespace eng
