#include "game/levels/Level51_VampireFind.h"

#include "game/framework/SoundManager.h"

Level51_VampireFind::Level51_VampireFind() {
  Expose("FoundVampire", [this] { FoundVampire(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
}

void Level51_VampireFind::FoundVampire() {
  auto* glass = magnifire.get();
  // A locked glass is no longer being moved: the vampire is found once.
  if (!glass || !glass->isDragging || !glass->is_dragable) return;
  glass->isReleaseSound = false;
  glass->is_dragable = false;
  glass->is_allowed_to_return = false;
  // Parked over the vampire, whatever the finger does next.
  glass->transform().SetLocalPosition({8.3f, -59.5f, 0});
  if (auto* o = vampireImg.get()) o->SetActive(true);
  if (auto* o = vampireSprite.get()) o->SetActive(false);
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(vampireClip, 0.65f);
  Invoke("ShowCorrectImage", correctImageDelay);
}

void Level51_VampireFind::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}
