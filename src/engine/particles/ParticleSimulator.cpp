/*
 * Advances the registered particle systems by scaled or unscaled frame time. An exception from one
 * is reported and the others still step; handles of destroyed systems are dropped after the loop.
 */
#include "engine/particles/ParticleSimulator.h"

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"

namespace eng {

void ParticleSimulator::Register(ParticleSystem& system) { systems_.emplace_back(&system); }

void ParticleSimulator::Late() {
  const Time& time = engine_.time();
  // Taken before the loop, so a system registered during a step waits for the next call.
  const size_t count = systems_.size();
  for (size_t i = 0; i < count; ++i) {
    ParticleSystem* s = systems_[i].get();
    if (!s || !s->isActiveAndEnabled()) continue;
    try {
      s->Step(s->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    } catch (...) {
      engine_.ReportException("particle step of " + s->Describe(), std::current_exception());
    }
  }
  std::erase_if(systems_, [](const Handle<ParticleSystem>& h) { return !h; });
}

}  // namespace eng
