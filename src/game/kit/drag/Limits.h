#pragma once
// A rectangle of world coordinates that the fixed drags keep an object in; only x and y count.
#include "engine/core/Math.h"

struct Limits {
  eng::Vec3 minLimit;
  eng::Vec3 maxLimit;
};
