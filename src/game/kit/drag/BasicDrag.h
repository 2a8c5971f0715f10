#pragma once
// Free drag whose release always raises mouseUpEvent.
#include "game/kit/drag/DragComponent.h"

class BasicDrag : public DragComponent {
 public:
  BasicDrag() : DragComponent(UpEventRule::Always) {}
};
