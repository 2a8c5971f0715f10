#pragma once
// BasicDrag4 held to one axis or both, within a rectangle of world coordinates.
#include "game/kit/drag/AxisLimitedDrag.h"
#include "game/kit/drag/BasicDrag4.h"

class FixedDrag3 : public AxisLimitedDrag<BasicDrag4> {};
