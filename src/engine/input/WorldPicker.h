#pragma once
// Which world object a press at a world point lands on: among the objects whose enabled
// colliders contain the point, the one drawn on top (DrawList keys of the object's own
// sprite renderer or graphic; objects that draw nothing count as below everything drawn),
// then the one later in tree order.
#include "engine/core/Math.h"

namespace eng {

class Engine;
class Object;

Object* PickWorldObject(Engine& engine, Vec2 world);

}  // namespace eng
