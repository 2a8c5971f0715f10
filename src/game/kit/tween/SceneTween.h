#pragma once
// A tween set up in the scene and played when a script asks: the scene gives the recipe
// (what to tween, how far, how long), the script calls PlayTween. The first play builds the
// tween from the recipe on the object; later plays resume it after a pause.
//
//   auto& roll = wheel.AddComponent<SceneTween>();
//   roll.recipe = [](eng::Transform& t) { return eng::Tweens::Rotate(t, {0, 0, -360}, 0.5f).SetLoops(-1); };
//   ... script.carParts.push_back(&roll);   // the script: part->PlayTween();
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/kit/tween/ITweenBase.h"

class SceneTween : public eng::Component, public ITweenBase {
 public:
  std::function<eng::Tween(eng::Transform&)> recipe;
  // Plays by itself when the scene starts, instead of waiting for PlayTween.
  bool autoPlay = false;

  void PlayTween() override;
  void PauseTween() override;
  void StopTween() override;
  // Built and not killed: running, paused, or waiting for its delay.
  bool IsActive() const { return tween_.IsActive(); }
  bool played() const { return played_; }

 protected:
  void OnStart() override;

 private:
  eng::Tween tween_;
  bool played_ = false;
};
