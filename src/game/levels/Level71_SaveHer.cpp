/*
 * Plays a rescue with two decoys and one real answer. OnStart stores where the cape and the tool
 * lie, and Damage later sends a broken decoy back there, no longer draggable. OnSavedGirl stops
 * the crying, fades the dark and sets two delayed steps going: the happy girl, then the verdict.
 * isLevelComplete guards the rescue and the crying loop alike.
 */
#include "game/levels/Level71_SaveHer.h"

#include "engine/tween/Tween.h"
#include "game/framework/SoundManager.h"

namespace {
constexpr float kJumpPower = 1.0f;
constexpr float kJumpTime = 0.5f;
constexpr float kJumpDelay = 0.5f;
constexpr float kLightFade = 1.0f;
constexpr float kHappyAfter = 0.75f;

// Clears the drag in progress and the permission to return along with dragging itself, so that the
// component's own way home does not compete with the jump in Damage.
void Freeze(DragComponent& d) {
  d.is_dragable = false;
  d.is_allowed_to_return = false;
  d.isDragging = false;
}
}  // namespace

Level71_SaveHer::Level71_SaveHer() {
  Expose("PlayGirlCryingSound", [this] { PlayGirlCryingSound(); });
  Expose("OnSavedGirl", [this] { OnSavedGirl(); });
  Expose("DamageCape", [this] { DamageCape(); });
  Expose("DamageTool", [this] { DamageTool(); });
  Expose("ActivateHappyGirl", [this] { ActivateHappyGirl(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
}

// The homes have to be read before play starts, since a decoy has been dragged elsewhere by the
// time it breaks.
void Level71_SaveHer::OnStart() {
  if (cap) {
    auto p = cap->transform().position();
    capOldPos = {p.x, p.y};
  }
  if (tool) {
    auto p = tool->transform().position();
    toolOldPos = {p.x, p.y};
  }
}

void Level71_SaveHer::PlayGirlCryingSound() {
  // After the rescue the loop has already been stopped, and a late request would start it again
  // with nothing left to end it.
  if (isLevelComplete) return;
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlayLoopingSoundEffect(girlCryingClip, 1);
}

void Level71_SaveHer::Damage(DragComponent* decoy, const eng::SpriteRef& broken, eng::Vec2 home) {
  if (!decoy) return;
  if (auto* picture = decoy->object().GetComponent<eng::SpriteRenderer>(); picture && broken) picture->sprite = broken;
  Freeze(*decoy);
  // One hop: it waits 0.5 seconds, flies for 0.5 and lands 1 second after the damage.
  eng::Tweens::Jump(decoy->transform(), {home.x, home.y, 0}, kJumpPower, 1, kJumpTime).SetDelay(kJumpDelay);
}

void Level71_SaveHer::DamageCape() { Damage(cap.get(), capDamage, capOldPos); }
void Level71_SaveHer::DamageTool() { Damage(tool.get(), toolDamage, toolOldPos); }

void Level71_SaveHer::OnSavedGirl() {
  if (isLevelComplete) return;  // saved once
  isLevelComplete = true;
  auto* sounds = SoundManager::Instance.get();
  if (sounds) {
    sounds->StopLoopingSoundEffect(girlCryingClip);
    sounds->PlaySoundEffect(catClip, 1);
  }
  if (eyesLayer) eng::Tweens::Fade(*eyesLayer, 0.0f, kLightFade);
  for (auto& d : drags)
    if (d) d->is_dragable = false;
  // The verdict waits for the dark to lift: 1 second of fade plus correctImageDelay. With no dark
  // layer, only the delay remains.
  if (blackLayer)
    eng::Tweens::Fade(*blackLayer, 0.0f, kLightFade).OnComplete([this] {
      Invoke("ShowCorrectImage", correctImageDelay);
    });
  else
    Invoke("ShowCorrectImage", correctImageDelay);
  // Counted from the rescue, not from the fade, so she turns happy at 0.75 seconds while the dark
  // is still clearing.
  Invoke("ActivateHappyGirl", kHappyAfter);
}

void Level71_SaveHer::ActivateHappyGirl() {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(girlHappyClip, 1);
  if (girl) girl->SetActive(false);
  if (girlHappy) girlHappy->SetActive(true);
}

void Level71_SaveHer::ShowCorrectImage() {
  if (correctImage) correctImage->CorrectState(true);
  LevelComplete();
}
