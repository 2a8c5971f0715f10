#pragma once
// The UI ray cast: the topmost graphic that takes touches at a world point, by the drawing
// order of DrawList (later-drawn is on top), and the object its pointer events go to.
#include "engine/core/Math.h"

namespace eng {

class Engine;
class Graphic;
class Object;

// Topmost active, enabled graphic with raycastTarget whose rectangle contains the point
// (transparent graphics count: taking touches is not about colour). nullptr when none.
Graphic* RaycastGraphic(Engine& engine, Vec2 world);

// The object that handles pointer events for a hit on `hit`: the first object from `hit` up
// through its parents with an enabled UiBehaviour, else `hit` itself.
Object& UiEventHandlerOf(Object& hit);

}  // namespace eng
