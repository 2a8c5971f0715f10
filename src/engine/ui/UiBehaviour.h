#pragma once
// Base of components that handle UI pointer events. A press on a graphic that takes touches
// is routed to the nearest object, from the graphic's own object up through its parents,
// that carries an enabled UiBehaviour (a Button, a slider ...); every enabled component of
// that object then gets the OnUi* steps. With none on the way up, the graphic's own object
// gets them. See docs/engine-input-ui.md.
#include "engine/core/Component.h"

namespace eng {

class UiBehaviour : public Component {};

}  // namespace eng
