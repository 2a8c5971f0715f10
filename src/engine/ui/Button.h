#pragma once
// A button clicks when a press that began on it ends over it while it is interactable and
// enabled; the clicked button's object then becomes the currently selected UI object, before
// onClick is raised. A button that is not interactable (or disabled) still takes the press,
// so nothing below it gets it, but it never clicks.
#include "engine/core/Signal.h"
#include "engine/ui/UiBehaviour.h"

namespace eng {

class Graphic;

class Button : public UiBehaviour {
 public:
  bool interactable = true;
  SceneEvent onClick;
  Handle<Graphic> targetGraphic;  // tinted while pressed; defaults to the Graphic on the object
  Color pressedTint{0.82f, 0.82f, 0.82f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.6f};

  bool pressedNow = false;  // a press that began on this button is held
  // Clicks as a tap would (used by autoplay and tests after a real press and release).
  void Click();
  // The tint the player applies to the target graphic now.
  Color CurrentTint() const;
  // The graphic the tint applies to: targetGraphic, else the Graphic on this object.
  Graphic* TintedGraphic() const;

  void OnUiPointerDown(const PointerEventData&) override { pressedNow = true; }
  void OnUiPointerUp(const PointerEventData&) override { pressedNow = false; }
  void OnUiClick(const PointerEventData&) override { Click(); }

 protected:
  void OnHide() override { pressedNow = false; }
};

}  // namespace eng
