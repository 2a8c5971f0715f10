/*
 * Wins once the plug reaches a socket the vase no longer covers. PlugInSwitch checks the vase,
 * locks both drags and slides the plug in; the end of that tween lights the screen and schedules
 * ShowCorrectImage, which completes the level.
 */
#include "game/levels/Level67_TurnOnTv.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/framework/SoundManager.h"

namespace {
// Frozen where it is: a locked drag must not glide back under the finger's release.
void Lock(BasicDrag* drag) {
  if (!drag) return;
  drag->is_dragable = false;
  drag->is_allowed_to_return = false;
}
}  // namespace

Level67_TurnOnTv::Level67_TurnOnTv() {
  Expose("PlugInSwitch", [this] { PlugInSwitch(); });
  Expose("playTvSound", [this] { playTvSound(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
}

bool Level67_TurnOnTv::VaseCoversSocket() const {
  // Without a vase, a socket or a collider on the vase, nothing counts as covering and the plug
  // may go in.
  if (!vase || !socket) return false;
  auto* body = vase->object().GetComponent<eng::Collider2D>();
  eng::Vec3 at = socket->transform().position();
  return body && body->OverlapPoint({at.x, at.y});
}

void Level67_TurnOnTv::PlugInSwitch() {
  // Tested before locking, so after a refusal the player can still drag the vase away and try
  // again.
  if (VaseCoversSocket()) return;
  Lock(plugSwitch.get());
  Lock(vase.get());
  if (auto* plug = plugSwitch.get()) {
    eng::Tweens::LocalMoveY(plug->transform(), 38.4f, 0.25f).OnComplete([this] {
      if (auto* screen = tvScreen.get()) screen->SetActive(true);
      Invoke("ShowCorrectImage", correctImageDelay);
    });
  }
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(plugClip, 1);
}

void Level67_TurnOnTv::playTvSound() {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(tvOnClip, 1);
}

void Level67_TurnOnTv::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}
