/*
 * Fills the tables an animator reads (states, bool parameters and transitions) through chainable
 * calls that return the same controller. States and bools are known by their index, found with a
 * linear name search, and re-adding a name overwrites its entry in place so that existing indices
 * stay valid. Transitions and the default state are stored by name without a check here.
 */
#include "engine/anim/AnimatorController.h"

namespace eng {

AnimatorController& AnimatorController::AddState(std::string name, AnimationClip clip, float speed) {
  return AddState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), speed);
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
  // A null clip becomes an empty one, so a stored state has a clip to dereference.
  if (!clip) clip = std::make_shared<const AnimationClip>();
  AnimatorState s{std::move(name), std::move(clip), speed < 0 ? 0 : speed};
  if (int at = FindState(s.name); at >= 0)
    states_[static_cast<size_t>(at)] = std::move(s);
  else
    states_.push_back(std::move(s));
  return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
  if (int at = FindBool(name); at >= 0)
    bools_[static_cast<size_t>(at)].initial = initial;
  else
    bools_.push_back({std::move(name), initial});
  return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
  transitions_.push_back(std::move(transition));
  return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string name) {
  defaultState_ = std::move(name);
  return *this;
}

int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindBool(const std::string& name) const {
  for (size_t i = 0; i < bools_.size(); ++i)
    if (bools_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::defaultState() const {
  if (states_.empty()) return -1;
  // The name is resolved on each call, so it may be set before its state is added; an unknown name
  // falls back to state 0.
  int s = defaultState_.empty() ? 0 : FindState(defaultState_);
  return s < 0 ? 0 : s;
}

}  // namespace eng
