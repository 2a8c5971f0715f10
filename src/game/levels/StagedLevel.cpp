/*
 * Gives staged levels their common steps: a delayed finish, a drag lock, and null-tolerant helpers
 * for visibility and sound. The sound helpers go through SoundManager::Instance and do nothing
 * when there is none, so a scene without a sound manager still plays through.
 */
#include "game/levels/StagedLevel.h"

#include "game/framework/SoundManager.h"
#include "engine/tween/Tween.h"
#include "game/kit/drag/DragComponent.h"

eng::Routine StagedLevel::EnableCompletePanel(float seconds) {
  co_await eng::WaitSeconds{seconds};
  Show(ansChecker, true);
  LevelComplete();
}

// Clearing the flags alone would not halt a glide already running, hence the tween kill at the
// end. Unlike staged::LockInPlace, this leaves isDragging as it is.
void StagedLevel::Lock(DragComponent* drag) {
  if (!drag) return;
  drag->is_dragable = false;
  drag->is_allowed_to_return = false;
  // A drop reaches the script after the release has sent the object gliding back.
  eng::Tweens::Kill(drag->transform());
}

void StagedLevel::Show(const eng::Handle<eng::Object>& object, bool shown) {
  if (auto* o = object.get()) o->SetActive(shown);
}

void StagedLevel::PlayClip(const eng::AudioClipRef& clip, float volume) {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(clip, volume);
}

void StagedLevel::StartLoop(const eng::AudioClipRef& clip, float volume) {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlayLoopingSoundEffect(clip, volume);
}

// The loop is picked out by its clip, so pass the same clip that was given to StartLoop.
void StagedLevel::StopLoop(const eng::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::Instance.get()) sounds->StopLoopingSoundEffect(clip);
}
