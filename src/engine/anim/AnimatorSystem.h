#pragma once
// Steps every created animator in the frame's Late phase, in creation order.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace eng {

class Animator;
class Engine;

class AnimatorSystem : public EngineSystem {
 public:
  explicit AnimatorSystem(Engine& engine) : engine_(engine) {}
  // Before particles, so emitters follow the pose of this frame.
  int order() const override { return 100; }
  void Late() override;

  void Register(Animator& animator);
  size_t count() const { return animators_.size(); }

 private:
  Engine& engine_;
  std::vector<Handle<Animator>> animators_;
};

}  // namespace eng
