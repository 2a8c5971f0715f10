#pragma once
// The play / pause / stop plumbing every tween component shares. A component's tweens run on
// one target: its object (moves, turns, scales) or the visual a fade drives. Play and pause
// act on that target's tweens; stop also cancels the component's delayed starts that have
// not run yet, kills the tweens and then lets the component reset what it changed.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/kit/tween/ITweenBase.h"

class TweenControls : public eng::Component, public ITweenBase {
 public:
  void PlayTween() final;
  void PauseTween() final;
  void StopTween() final;

 protected:
  // `starts`: the names of the delayed calls through which the component starts its tweens.
  explicit TweenControls(std::initializer_list<const char*> starts = {});

  struct TweenTarget {
    const eng::Object* object = nullptr;
    const eng::Component* visual = nullptr;
  };
  // What the tweens run on; the object unless overridden. An empty target: nothing to do.
  virtual TweenTarget TweensOn() const { return {&object(), nullptr}; }
  // After a stop that found its target: put back what resetOnDisable asks for.
  virtual void ResetAfterStop() {}

 private:
  std::vector<std::string> starts_;
};
