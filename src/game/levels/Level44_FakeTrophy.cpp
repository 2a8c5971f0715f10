/*
 * Melts the fake trophy in timed steps after it enters the fire. InFireRange pins it there,
 * meltWithDelay follows 1 s later and fades the melted picture in, and ShowCorrectImage reports
 * the win after correctImageDelay.
 */
#include "game/levels/Level44_FakeTrophy.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "game/framework/SoundManager.h"

Level44_FakeTrophy::Level44_FakeTrophy() {
  Expose("InFireRange", [this] { InFireRange(); });
  Expose("meltWithDelay", [this] { meltWithDelay(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
}

void Level44_FakeTrophy::InFireRange() {
  // A repeated report from the fire would schedule a second melt and a second win.
  if (inFire_) return;
  inFire_ = true;
  // The fake trophy is the one that carries the melted picture; the fire keeps it.
  eng::Object* fake = meltTrophy ? meltTrophy->parent() : nullptr;
  if (auto* drag = fake ? fake->GetComponent<BasicDrag>() : nullptr) {
    drag->is_dragable = false;
    drag->is_allowed_to_return = false;
  }
  if (fake && fire) fake->transform().SetPosition(fire->transform().position() + eng::Vec3{0, 0.15f, 0});
  Invoke("meltWithDelay", 1.0f);
}

void Level44_FakeTrophy::meltWithDelay() {
  // InFireRange locked only the fake one, so the others could still be dragged during the first
  // second; now all are locked.
  for (auto& trophy : trophies)
    if (auto* drag = trophy.get()) drag->is_dragable = false;
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(meltClip, 1);
  if (auto* melt = meltTrophy.get()) {
    // The picture may be a UI image or a world sprite.
    if (auto* graphic = melt->GetComponent<eng::Graphic>())
      eng::Tweens::Fade(*graphic, 1, 1.0f);
    else if (auto* sprite = melt->GetComponent<eng::SpriteRenderer>())
      eng::Tweens::Fade(*sprite, 1, 1.0f);
  }
  Invoke("ShowCorrectImage", correctImageDelay);
}

void Level44_FakeTrophy::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}
