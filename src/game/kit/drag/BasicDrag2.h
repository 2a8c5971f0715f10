#pragma once
// Free drag whose release raises mouseUpEvent only when the object glides back.
#include "game/kit/drag/DragComponent.h"

class BasicDrag2 : public DragComponent {
 public:
  BasicDrag2() : DragComponent(UpEventRule::WhenReturning) {}
};
