#pragma once
// Raises `stay` once a target has overlapped for triggerTime seconds in all. Separate stays
// add up until ResetTime.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace eng {
class Collider2D;
}

namespace CommonA {

class TriggerStayEvent : public eng::Component {
 public:
  TriggerStayEvent();

  // Scene builders set the private fields through these.
  void SetTargets(std::vector<eng::Handle<eng::Collider2D>> colliders) { targets = std::move(colliders); }
  void AddTarget(eng::Collider2D& collider) { targets.emplace_back(&collider); }
  eng::SceneEvent& stayWiring() { return stay; }
  bool eventFired() const { return isEventFire; }

 private:
  std::vector<eng::Handle<eng::Collider2D>> targets;
  eng::SceneEvent stay;

 public:
  // The stay time needed.
  float triggerTime = 0;
  // Accumulated stay time; levels read time / triggerTime as progress.
  float time = 0;

 private:
  bool isEventFire = false;

 public:
  void ResetTime();
  void OnTriggerStay2D(eng::Collider2D& other) override;
};

}  // namespace CommonA
