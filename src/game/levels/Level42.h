#pragma once
// Tap the candy: the toys on the table can be moved; the click of the candy ends the level.
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/BaseLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level42 : public BaseLevel {
 public:
  Level42();

  std::vector<eng::Handle<DragComponent>> drags;
  eng::Handle<eng::Object> ansChecker;
  eng::Handle<eng::Object> CompletePanel;  // not used by the logic

  // Click of the candy button.
  void TapCandy();
};
