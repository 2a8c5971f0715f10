#pragma once
// The short squeeze a typed-answer key gives when pressed: the currently selected UI object
// (the key just pressed) shrinks and springs back.
#include "engine/core/Engine.h"

namespace key_squeeze {

// Letter and digit keys.
void Key(eng::Engine& engine);
// The number kit's submit and clear buttons.
void Submit(eng::Engine& engine);

}  // namespace key_squeeze
