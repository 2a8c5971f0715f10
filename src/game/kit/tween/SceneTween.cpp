/*
 * Turns the recipe into a tween at most once: played_ is set on the first PlayTween, even when
 * there is no recipe yet.
 */
#include "game/kit/tween/SceneTween.h"

void SceneTween::OnStart() {
  if (autoPlay) PlayTween();
}

void SceneTween::PlayTween() {
  if (played_) {
    tween_.Play();
    return;
  }
  played_ = true;
  if (recipe) tween_ = recipe(transform());
}

void SceneTween::PauseTween() { tween_.Pause(); }

void SceneTween::StopTween() { tween_.Kill(); }
