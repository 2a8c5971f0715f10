/*
 * Each control asks TweensOn() for its target, prefers the visual to the object and leaves tweens
 * alone when both are null.
 */
#include "game/kit/tween/TweenControls.h"

#include "engine/tween/Tween.h"

TweenControls::TweenControls(std::initializer_list<const char*> starts) : starts_(starts.begin(), starts.end()) {}

void TweenControls::PlayTween() {
  TweenTarget t = TweensOn();
  if (t.visual)
    eng::Tweens::Play(*t.visual);
  else if (t.object)
    eng::Tweens::Play(*t.object);
}

void TweenControls::PauseTween() {
  TweenTarget t = TweensOn();
  if (t.visual)
    eng::Tweens::Pause(*t.visual);
  else if (t.object)
    eng::Tweens::Pause(*t.object);
}

void TweenControls::StopTween() {
  // Done before the target is looked up, so delayed starts are dropped even when there is nothing
  // to kill or reset.
  for (const auto& name : starts_) CancelInvoke(name);
  TweenTarget t = TweensOn();
  if (t.visual)
    eng::Tweens::Kill(*t.visual);
  else if (t.object)
    eng::Tweens::Kill(*t.object);
  else
    return;
  ResetAfterStop();
}
