#include "game/levels/StagedSceneSteps.h"

#include "engine/input/InputSystem.h"
#include "engine/tween/Tween.h"

namespace staged {

void LockDrag(DragComponent* drag) {
  if (!drag) return;
  drag->is_dragable = false;
  drag->is_allowed_to_return = false;
  // The release that brought it here has already begun its glide back: that stops too.
  eng::Tweens::Kill(drag->transform());
}

void Show(eng::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

eng::Button* ClickedButton(eng::Engine& engine) {
  auto* selected = engine.system<eng::InputSystem>().currentSelectedObject();
  return selected ? selected->GetComponent<eng::Button>() : nullptr;
}

}  // namespace staged
