/*
 * Handles the winning tap on the candy: the toys are locked and the clicked button is switched
 * off, so neither can be used again while the level finishes.
 */
#include "game/levels/Level42.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"

Level42::Level42() { Expose("TapCandy", [this] { TapCandy(); }); }

void Level42::TapCandy() {
  for (auto& drag : drags)
    if (drag) drag->is_dragable = false;
  // The clicked button is the engine's current selection.
  if (auto* clicked = engine().system<eng::InputSystem>().currentSelectedObject())
    if (auto* button = clicked->GetComponent<eng::Button>()) button->interactable = false;
  Show(ansChecker, true);
  LevelComplete();
}
