#pragma once
// Animator controllers made of clips, for scenes whose animations are a few states: the
// first clip is the default state.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"

namespace scenes {

inline std::shared_ptr<eng::AnimatorController> ClipController(std::vector<eng::AnimationClip> clips) {
  auto controller = std::make_shared<eng::AnimatorController>();
  for (auto& clip : clips) {
    auto name = clip.name();
    controller->AddState(std::move(name), std::move(clip));
  }
  return controller;
}

// A squash-and-stretch on `object`: its scale goes to `peak` halfway through `seconds` and
// back (over and over when `loop`). The animator starts disabled; the level enables it.
inline eng::Animator& Pulse(eng::Object& object, std::string name, float seconds, eng::Vec3 peak, bool loop = true) {
  eng::AnimationClip clip(std::move(name), seconds, loop);
  clip.ScaleKeys("", {{0, {1, 1, 1}}, {seconds / 2, peak}, {seconds, {1, 1, 1}}});
  auto& animator = object.AddComponent<eng::Animator>(ClipController({std::move(clip)}));
  animator.SetEnabled(false);
  return animator;
}

}  // namespace scenes
