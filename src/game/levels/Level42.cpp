#include "game/levels/Level42.h"

#include "game/levels/StagedSceneSteps.h"

Level42::Level42() { Expose("TapCandy", [this] { TapCandy(); }); }

void Level42::TapCandy() {
  for (auto& drag : drags)
    if (drag) drag->is_dragable = false;
  if (auto* button = staged::ClickedButton(engine())) button->interactable = false;
  staged::Show(ansChecker.get());
  LevelComplete();
}
