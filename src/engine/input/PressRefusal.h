#pragma once
// Which presses of the primary pointer land, so that quick hands act only on what they saw:
//  - a press held while the scene is replaced never acts in the new scene, and no press lands
//    in the new scene's first `sceneSettleSeconds` (a second click on Next stays out of the
//    level it loads);
//  - a UI handler that took the place of another under the finger (the button that appears
//    where the one just tapped was) takes no press until kReplacedGuardSeconds have passed
//    since the last press on that spot ended.
// A refused press is refused for its whole length: nothing gets its steps.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Object;

class PressRefusal {
 public:
  // How long after a press ends another handler on that spot takes no press (real seconds).
  static constexpr double kReplacedGuardSeconds = 0.3;
  // How near (reference pixels) a press must be to the last one to count as the same spot.
  static constexpr float kSameSpotReference = 80;

  float sceneSettleSeconds = 0;

  // The running scene is replaced at real time `now`; `held`: the pointer is down.
  void SceneChange(double now, bool held);
  // A press begins at `now`, at `spot` (reference pixels); `uiHandler` is the UI handler it
  // would go to, or nullptr when the UI does not take it. True: refuse it.
  bool Refuses(double now, Vec2 spot, const Object* uiHandler);
  // The press that began was taken by `target` (a UI handler, a world object or nothing).
  void Taken(Vec2 spot, Object* target);
  // The taken press ended at `now`.
  void Ended(double now);
  // The pointer is up: the next press is judged afresh.
  void PointerUp() { refusing_ = false; }

  bool refusing() const { return refusing_; }
  // No press lands before this real time (the new scene's settling moment).
  double settleUntil() const { return settleUntil_; }

 private:
  bool refusing_ = false;
  double settleUntil_ = 0;
  bool hadPress_ = false;  // a press was taken in this scene and has ended
  Vec2 lastSpot_;
  Handle<Object> lastTarget_;
  double lastEnd_ = 0;
};

}  // namespace eng
