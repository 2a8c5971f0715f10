#pragma once
// Tap the candy: the toys on the table can be moved; the click of the candy ends the level.
#include <vector>

#include "engine/core/Component.h"
#include "game/levels/StagedLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level42 : public StagedLevel {
 public:
  Level42();

  std::vector<eng::Handle<DragComponent>> drags;

  // Click of the candy button.
  void TapCandy();
};
