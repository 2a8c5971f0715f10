#pragma once
// An animator controller built in code: named states playing clips, bool parameters, and
// transitions between states. One controller can be shared by many animators; the
// parameter values live in each animator.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
};

struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never to the state already playing)
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  // Also wait until the source state's normalized time reaches this (1 = its end).
  std::optional<float> exitTime;
  float duration = 0;  // cross-fade seconds
};

struct AnimatorBool {
  std::string name;
  bool initial = false;
};

class AnimatorController {
 public:
  AnimatorController& AddState(std::string name, AnimationClip clip, float speed = 1);
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  AnimatorController& AddBool(std::string name, bool initial = false);
  AnimatorController& AddTransition(AnimatorTransition transition);
  // The state an animator starts in; the first state added when never set.
  AnimatorController& SetDefaultState(std::string name);

  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorBool>& bools() const { return bools_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  // -1 when absent.
  int FindState(const std::string& name) const;
  int FindBool(const std::string& name) const;
  int defaultState() const;

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorBool> bools_;
  std::vector<AnimatorTransition> transitions_;
  std::string defaultState_;
};

}  // namespace eng
