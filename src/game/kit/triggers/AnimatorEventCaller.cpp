/*
 * Maps four names that clips can call to four scene events, one method each. No sound is played
 * here; that is left to whatever is wired to the events.
 */
#include "game/kit/triggers/AnimatorEventCaller.h"

AnimatorEventCaller::AnimatorEventCaller() {
  Expose("Complete", [this] { Complete(); });
  Expose("PlaySound", [this] { PlaySound(); });
  Expose("PlayLoopSound", [this] { PlayLoopSound(); });
  Expose("StopLoopSound", [this] { StopLoopSound(); });
}

void AnimatorEventCaller::Complete() { onCompleteEvent.Raise(); }
void AnimatorEventCaller::PlaySound() { soundPlay.Raise(); }
void AnimatorEventCaller::PlayLoopSound() { loopSoundPlay.Raise(); }
void AnimatorEventCaller::StopLoopSound() { stopLoopSound.Raise(); }
