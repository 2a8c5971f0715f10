#pragma once
// Steps every created particle system in the frame's Late phase, in creation order
// (after the animators, so emitters start from this frame's pose).
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace eng {

class Engine;
class ParticleSystem;

class ParticleSimulator : public EngineSystem {
 public:
  explicit ParticleSimulator(Engine& engine) : engine_(engine) {}
  int order() const override { return 110; }
  void Late() override;

  void Register(ParticleSystem& system);
  size_t count() const { return systems_.size(); }

 private:
  Engine& engine_;
  std::vector<Handle<ParticleSystem>> systems_;
};

}  // namespace eng
