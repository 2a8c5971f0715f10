/*
 * Gives animation clips named entry points on an object: switching its animator off, raising one
 * of a list of scene events, or calling an attached function.
 */
#include "game/kit/triggers/AnimationEvents.h"

#include "engine/anim/Animator.h"

AnimationEvents::AnimationEvents() {
  Expose("PlayAudioOneShotClip", [this] { PlayAudioOneShotClip(); });
  Expose("DisableAnimator", [this] { DisableAnimator(); });
  ExposeInt("SceneEvent", [this](int index) { SceneEvent(index); });
  Expose("Action", [this] { Action(); });
}

void AnimationEvents::OnCreate() { animator = object().GetComponent<eng::Animator>(); }

void AnimationEvents::PlayAudioOneShotClip() {}

void AnimationEvents::DisableAnimator() {
  // An animator added after this component's creation is still the object's animator.
  if (!animator) animator = object().GetComponent<eng::Animator>();
  if (auto* a = animator.get()) a->SetEnabled(false);
}

void AnimationEvents::SceneEvent(int index) {
  // With three events wired, 0 to 2 pass, while 3 and -1 are ignored.
  if (index < 0 || static_cast<size_t>(index) >= sceneEvents.size()) return;
  sceneEvents[static_cast<size_t>(index)].Raise();
}

void AnimationEvents::Action() {
  // Calling an empty std::function would throw, so an unattached action is skipped.
  if (action) action();
}
