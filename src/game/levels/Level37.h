#pragma once
// Put everything into the box: the word itself goes in, with a hop over the rim.
#include <vector>

#include "engine/core/Component.h"
#include "game/levels/StagedLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level37 : public StagedLevel {
 public:
  Level37();

  eng::Handle<DragComponent> everythinObj;
  eng::Handle<eng::Object> boxFront;
  eng::Handle<eng::Object> everythinObj_Pos;  // where it rests in the box, and its angles there
  std::vector<eng::Handle<DragComponent>> drags;  // the other things, stopped at the win

  // everythinObj was dropped on the box.
  void MoveinBox();
};
