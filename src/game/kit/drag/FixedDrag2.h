#pragma once
// BasicDrag2 held to one axis or both, within a rectangle of world coordinates.
#include "game/kit/drag/AxisLimitedDrag.h"
#include "game/kit/drag/BasicDrag2.h"

class FixedDrag2 : public AxisLimitedDrag<BasicDrag2> {};
