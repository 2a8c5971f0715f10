/*
 * Steps the registered animators in turn; an exception from one is reported and the rest still
 * run.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace eng {

void AnimatorSystem::Register(Animator& animator) { animators_.emplace_back(&animator); }

void AnimatorSystem::Late() {
  const Time& time = engine_.time();
  // Animators created by an event during this pass start stepping next frame.
  const size_t count = animators_.size();
  // Uses an index, not an iterator, because a registration during a step can reallocate the
  // vector; dead handles are erased after the loop so that positions hold.
  for (size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i].get();
    if (!a || !a->isActiveAndEnabled()) continue;
    try {
      a->Step(a->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    } catch (...) {
      engine_.ReportException("animator step of " + a->Describe(), std::current_exception());
    }
  }
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

}  // namespace eng
