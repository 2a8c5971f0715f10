#pragma once
// A drop zone: raises `enter` / `exit` when one of its target colliders starts or stops
// overlapping, and tells the target's ITriggered component about the zone's collider.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace eng {
class Collider2D;
}

namespace CommonA {

class TriggerEvents : public eng::Component {
 public:
  // Scene builders set the private fields through these.
  void SetTargets(std::vector<eng::Handle<eng::Collider2D>> colliders) { targets = std::move(colliders); }
  void AddTarget(eng::Collider2D& collider) { targets.emplace_back(&collider); }
  void SetCol(eng::Collider2D& collider) { col = &collider; }
  eng::SceneEvent& enterWiring() { return enter; }
  eng::SceneEvent& exitWiring() { return exit; }

  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

 private:
  bool IsTarget(const eng::Collider2D& other) const;

  std::vector<eng::Handle<eng::Collider2D>> targets;
  eng::Handle<eng::Collider2D> col;
  eng::SceneEvent enter;
  eng::SceneEvent exit;
};

}  // namespace CommonA
