/*
 * Shows the verdict sprite and plays its sound; without an image it does neither.
 */
#include "game/framework/CorrectImage.h"

#include "game/framework/SoundManager.h"

void CorrectImage::CorrectState(bool _isCorrect) {
  auto* image = correctImage.get();
  if (!image) return;
  image->sprite = _isCorrect ? correct : wrong;
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(_isCorrect ? correctClip : wrongClip, 1);
  // Must follow the sprite change, because the size comes from the current sprite.
  image->SetNativeSize();
  image->object().SetActive(true);
}
