/*
 * Delivers a pointer step to an object's enabled components, one at a time. Both senders share one
 * loop, which checks the object again before each call and reports exceptions to the engine
 * instead of letting them escape.
 */
#include "engine/input/PressRouting.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace eng {

namespace {

template <class Call>
void ForEachEnabled(Object& object, const char* what, Call&& call) {
  // Handles first: a step may add or remove components.
  std::vector<Handle<Component>> targets;
  // Components added by a step are not in this list and miss the current step; removed ones
  // resolve to null and are skipped.
  for (auto& c : object.components()) targets.emplace_back(c.get());
  Handle<Object> self(&object);
  for (auto& h : targets) {
    if (!TakesPointerSteps(self.get())) return;
    Component* c = h.get();
    if (!c || !c->enabled()) continue;
    try {
      call(*c);
    } catch (...) {
      object.engine().ReportException(c->Describe() + " " + what, std::current_exception());
    }
  }
}

}  // namespace

// Null is accepted, so callers can pass a handle's result straight in.
bool TakesPointerSteps(const Object* object) {
  return object && !object->IsBeingDestroyed() && object->activeInHierarchy();
}

void SendPointerStep(Object& object, void (Component::*step)(), const char* what) {
  ForEachEnabled(object, what, [&](Component& c) { (c.*step)(); });
}

void SendUiStep(Object& object, void (Component::*step)(const PointerEventData&), const PointerEventData& data,
                const char* what) {
  ForEachEnabled(object, what, [&](Component& c) { (c.*step)(data); });
}

}  // namespace eng
