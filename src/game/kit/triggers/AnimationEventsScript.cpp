/*
 * Exposes AnimComplete by name and forwards it to completionEvent.
 */
#include "game/kit/triggers/AnimationEventsScript.h"

AnimationEventsScript::AnimationEventsScript() { Expose("AnimComplete", [this] { AnimComplete(); }); }

void AnimationEventsScript::AnimComplete() { completionEvent.Raise(); }
