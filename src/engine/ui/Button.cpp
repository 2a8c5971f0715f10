#include "engine/ui/Button.h"

#include "engine/ui/Graphic.h"

namespace eng {

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Raise();
}

}  // namespace eng
