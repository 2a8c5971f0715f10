#pragma once
// How far a finger's press reaches around a screen point: the rule both the native touch test
// and the browser's touch-target probe measure by, so the two cannot disagree. A press goes
// where the input system would route it (the topmost UI graphic taking touches there, its
// touch outset included, else the world object picked there); the reach is how far along the
// row and the column through the point a press still goes to that same object.
#include "engine/core/Engine.h"

namespace scenes {

// What a press at a screen point (pixels, origin bottom-left) goes to: the UI handler of the
// topmost graphic taking touches there, else the world object picked there; nullptr: nothing.
const eng::Object* PressTakerAt(eng::Engine& engine, eng::Vec2 screen);

struct PressReach {
  const eng::Object* taker = nullptr;
  float across = 0, up = 0;  // screen pixels, each side looked at up to the limit
};
// The span through `screen` that goes to the same taker, each way up to `limitEachWay`
// screen pixels from the point (so at most 2 * limitEachWay + 1 across and up).
PressReach MeasurePressReach(eng::Engine& engine, eng::Vec2 screen, float limitEachWay);

}  // namespace scenes
