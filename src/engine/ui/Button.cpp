#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  // Selected first: click handlers read the selection to find the button they came from.
  engine().system<InputSystem>().SetSelectedObject(&object());
  onClick.Raise();
}

Color Button::CurrentTint() const {
  if (!interactable || !enabled()) return disabledTint;
  return pressedNow ? pressedTint : Color::White();
}

Graphic* Button::TintedGraphic() const {
  if (auto* g = targetGraphic.get()) return g;
  return object().GetComponent<Graphic>();
}

}  // namespace eng
