#pragma once
// As BasicDrag2; with callMouUp set the release raises mouseUpEvent once more at its end.
#include "game/kit/drag/DragComponent.h"

class BasicDrag4 : public DragComponent {
 public:
  BasicDrag4() : DragComponent(UpEventRule::WhenReturningThenFlag) {}
};
