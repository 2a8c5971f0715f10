#pragma once
// Plays an AnimatorController on its object and the children named by the clips' paths.
// Stepped by the AnimatorSystem in the frame's Late phase (after OnLateUpdate), with game
// time (or real time when `unscaledTime`). See docs/engine-anim-particles.md.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationBinding.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  void SetController(AnimatorController controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Starts `state` at once at `normalizedTime` (0..1 of its clip). False (and logged) for
  // an unknown state. On a disabled animator it is where playback starts once enabled.
  bool Play(const std::string& state, float normalizedTime = 0);
  // Blends from the current pose into `state` (started at its beginning) over `seconds`.
  bool CrossFade(const std::string& state, float seconds);

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Multiplies the playback rate of every state (0 freezes; negative counts as 0).
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s < 0 ? 0 : s; }

  // Re-enabling after a disable resumes where it stopped when true; when false (the
  // default) it starts over from the default state's beginning.
  bool keepStateOnDisable = false;
  // Step on real (unscaled) time.
  bool unscaledTime = false;

  // Restores the pose captured when the animator was created, resets the parameters and
  // goes back to the start of the default state (played when next stepped while enabled).
  void Rebind();

  // Empty before the first step, or after Rebind until it steps again.
  std::string currentStateName() const;
  bool IsInState(const std::string& name) const;
  bool IsInTransition() const { return fade_.active; }
  // Seconds into the current state's clip (within the current pass for loops).
  float stateTime() const { return time_; }
  // Looping: passes completed plus the fraction of this one (2.25); otherwise 0..1.
  float normalizedTime() const;
  // A non-looping state has played to its end.
  bool endReached() const;

  // Advances by `seconds` of this animator's time: what the AnimatorSystem calls each frame.
  void Step(float seconds);

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  struct FadeState {
    bool active = false;
    int source = -1;  // -1: a frozen pose (the fade was interrupted by another)
    float sourceTime = 0;
    float elapsed = 0;
    float duration = 0;
    std::vector<AnimationValue> from;  // pose when the fade began, one per binding
    std::vector<bool> involved;        // bindings either side drives
  };
  struct PendingEvent {
    std::string operation;
    std::optional<int> intValue;
  };

  void BuildBindings();
  // Parameters to their initial values, no state entered yet.
  void ResetPlayState();
  void CaptureInitialPose();
  void EnterState(int state, float time);
  void StartFade(int state, float seconds);
  void ApplyTransitions();
  // Moves a clip's playhead from `from` by `seconds`, collecting the events passed (those
  // at `from` too when inclusiveStart); returns the new time.
  static float Advance(const AnimationClip& clip, float from, float seconds, bool inclusiveStart,
                       std::vector<PendingEvent>* events, int* loops);
  static void Collect(const AnimationClip& clip, float lo, float hi, bool inclusiveLo, std::vector<PendingEvent>* events);
  void ApplyPose();
  void FireEvents(const std::vector<PendingEvent>& events);
  const AnimationClip& ClipOf(int state) const;
  float StateSpeed(int state) const;
  bool ReadInto(AnimationBinding& binding, AnimationValue& out);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<AnimationBinding> bindings_;
  // Per state, per binding: the index of the state's track for it, or -1.
  std::vector<std::vector<int>> trackOf_;
  std::vector<bool> bools_;
  float speed_ = 1;

  int state_ = -1;
  float time_ = 0;
  int loops_ = 0;
  bool needsEntry_ = true;  // start the default state on the next step
  bool justEntered_ = false;
  bool finalPoseWritten_ = false;
  uint64_t generation_ = 0;  // bumped by every state change, so events can see one
  FadeState fade_;
};

}  // namespace eng
