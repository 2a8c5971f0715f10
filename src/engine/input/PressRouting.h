#pragma once
// Calls one pointer step on every enabled component of an object, guarding each call: a step
// that throws is logged with who raised it and the others still run; a step that destroys
// or deactivates the object stops the rest.
#include "engine/core/Component.h"

namespace eng {

struct PointerEventData;

// The object still takes pointer steps: alive and active in the scene.
bool TakesPointerSteps(const Object* object);

void SendPointerStep(Object& object, void (Component::*step)(), const char* what);
void SendUiStep(Object& object, void (Component::*step)(const PointerEventData&), const PointerEventData& data,
                const char* what);

}  // namespace eng
