#pragma once
// Keep the chocolate from the dog: dropped on the box, it hops in and the dog calms down.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "game/levels/StagedLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level41 : public StagedLevel {
 public:
  Level41();

  eng::Handle<eng::Animator> dog;  // may be empty
  eng::Handle<DragComponent> chocolateObj;
  eng::Handle<eng::Object> chocolateObj_Pos;  // its local position is where the chocolate lands

  // The chocolate was dropped on the box.
  void MoveinBox();
};
