/*
 * Swaps a closed fridge for an open one and back again, with the penguin shrinking inside in
 * between. OpenFridgeDoor picks the open fridge's size from the shared zoom's lock state.
 * CloseFridgeDoor starts the penguin's tweens, and two delayed calls follow in order:
 * closeDoorWithDelay, then ShowCorrectImage.
 */
#include "game/levels/Level48_Penguin.h"

#include "engine/tween/Tween.h"
#include "game/framework/SoundManager.h"

namespace {
constexpr eng::Vec3 kPenguinInside{108.1f, 11.25f, 0};
constexpr float kPenguinInScale = 0.7f;
constexpr float kGoInTime = 1.0f;
constexpr float kCloseAfter = 1.0f;

void Play(const eng::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(clip, 1);
}
}  // namespace

Level48_Penguin::Level48_Penguin() {
  Expose("EnableFridgeButton", [this] { EnableFridgeButton(); });
  Expose("OpenFridgeDoor", [this] { OpenFridgeDoor(); });
  Expose("CloseFridgeDoor", [this] { CloseFridgeDoor(); });
  Expose("closeDoorWithDelay", [this] { closeDoorWithDelay(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
}

void Level48_Penguin::EnableFridgeButton() {
  if (fridgeButton) fridgeButton->interactable = true;
}

void Level48_Penguin::OpenFridgeDoor() {
  auto* zoom = PinchAndMouseZoomUI::Instance.get();
  if (auto* open = fridgeOpened.get()) {
    // A locked zoom gives scale 1.1 and passes the lock on to the open fridge's own zoom;
    // otherwise, or with no zoom instance, the scale is 0.7.
    if (zoom && zoom->zoomLocked) {
      open->transform().SetLocalScale({kOpenScaleLocked, kOpenScaleLocked, kOpenScaleLocked});
      if (pinchZoomOpend) pinchZoomOpend->zoomLocked = true;
    } else {
      open->transform().SetLocalScale({kOpenScaleSmall, kOpenScaleSmall, kOpenScaleSmall});
    }
  }
  if (fridgeButton) fridgeButton->interactable = false;
  if (fridgeOpened) fridgeOpened->SetActive(true);
  if (pinchZoomOpend) pinchZoomOpend->object().SetActive(true);
  if (pinchZoom) pinchZoom->object().SetActive(false);
  if (fridgeImage) fridgeImage->SetEnabled(false);
  Play(fridgeOpenClip);
}

void Level48_Penguin::CloseFridgeDoor() {
  if (auto* p = penguin.get()) {
    // The drag flags are cleared first because the tweens own the penguin's position from here on.
    p->is_dragable = false;
    p->is_allowed_to_return = false;
    p->isDragging = false;
    eng::Tweens::Scale(p->transform(), kPenguinInScale, kGoInTime);
    eng::Tweens::LocalMove(p->transform(), kPenguinInside, kGoInTime);
  }
  // kCloseAfter equals kGoInTime, so the door shuts as the penguin arrives; a longer move alone
  // would see it hidden midway.
  Invoke("closeDoorWithDelay", kCloseAfter);
}

void Level48_Penguin::closeDoorWithDelay() {
  Play(fridgeCloseClip);
  if (penguin) penguin->object().SetActive(false);
  if (auto* image = fridgeImage.get()) {
    image->SetEnabled(true);
    // Same scale as the open fridge has when the zoom is locked.
    image->transform().SetLocalScale({kOpenScaleLocked, kOpenScaleLocked, kOpenScaleLocked});
  }
  if (fridgeOpened) fridgeOpened->SetActive(false);
  Invoke("ShowCorrectImage", correctImageDelay);
}

void Level48_Penguin::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}
