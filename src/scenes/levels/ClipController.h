#pragma once
// Animator controllers made of clips, for scenes whose animations are a few states: the
// first clip is the default state.
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace scenes {

inline std::shared_ptr<eng::AnimatorController> ClipController(std::vector<eng::AnimationClip> clips) {
  auto controller = std::make_shared<eng::AnimatorController>();
  for (auto& clip : clips) {
    auto name = clip.name();
    controller->AddState(std::move(name), std::move(clip));
  }
  return controller;
}

}  // namespace scenes
