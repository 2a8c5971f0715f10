#pragma once
// The fridge's inside, for the penguin level: the penguin arriving there is let in (the
// scene's triggerEvent) only once the fridge has been zoomed to its limit, or when there
// is no zoom at all; before that the open fridge shakes it off.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/levels/Level48_Penguin.h"

namespace eng {
class Collider2D;
}

class TriggerScript : public eng::Component {
 public:
  void SetRefObj(eng::Object& o) { refObj = &o; }
  void SetLevel(Level48_Penguin& level) { level48_Penguin = &level; }
  eng::SceneEvent& triggerEventWiring() { return triggerEvent; }

  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  eng::Handle<eng::Object> refObj;
  eng::SceneEvent triggerEvent;
  eng::Handle<Level48_Penguin> level48_Penguin;
};
