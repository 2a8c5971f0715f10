#pragma once
// BasicDrag held to one axis or both, within a rectangle of world coordinates.
#include "game/kit/drag/AxisLimitedDrag.h"
#include "game/kit/drag/BasicDrag.h"

class FixedDrag : public AxisLimitedDrag<BasicDrag> {};
