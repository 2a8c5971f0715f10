/*
 * Runs the pour that puts out the fire as one timed routine. BucketOnFire starts it once, and
 * FireExtinguish then moves and tilts the bucket, switches the sounds, clears the fire, swaps the
 * boy and reports the win 3.7 s after the start. A missing scene object only skips its own step;
 * the waits still run, so the timing holds.
 */
#include "game/levels/Level76_Exit.h"

#include "engine/tween/Tween.h"

Level76_ExitSounds::Level76_ExitSounds() {
  DeclareSound("boyYes", boyYes, "PlayBoyYes");
  DeclareSound("fire", fire, "PlayFire", "StopFire");
  DeclareSound("snake", snake, "PlaySnake");
  DeclareSound("waterOnFire", waterOnFire, "PlayWaterOnFire");
}

void Level76_ExitSounds::OnStart() { SoundManager::OnStart(); }
void Level76_ExitSounds::PlayBoyYes() { PlaySoundData(boyYes); }
void Level76_ExitSounds::PlayFire() { PlaySoundData(fire); }
void Level76_ExitSounds::PlaySnake() { PlaySoundData(snake); }
void Level76_ExitSounds::PlayWaterOnFire() { PlaySoundData(waterOnFire); }
void Level76_ExitSounds::StopFire() { StopSoundData(fire); }

namespace {
constexpr float kToBucketPoint = 0.5f;
constexpr float kTilt = 0.7f;
constexpr float kTiltAngle = -25.0f;
constexpr float kPourWait = 0.5f;
constexpr float kFireFade = 1.0f;
constexpr float kFireShrink = 0.9f;
constexpr float kCheerWait = 1.0f;
constexpr float kWalkOut = 0.7f;      // the last part of the cheer
constexpr float kStepThrough = 0.35f;  // through the door, as the tick comes

// Clears flags only and leaves running tweens alone, which is why BucketOnFire kills the bucket's
// tween itself. Null is accepted, so handles can be passed unchecked.
void Lock(DragComponent* d) {
  if (!d) return;
  d->is_dragable = false;
  d->is_allowed_to_return = false;
  d->isDragging = false;
}
}  // namespace

Level76_Exit::Level76_Exit() {
  Expose("BucketOnFire", [this] { BucketOnFire(); });
  Expose("Win", [this] { Win(); });
}

void Level76_Exit::OnStart() {
  if (!sound) return;
  sound->PlaySnake();
  sound->PlayFire();
}

void Level76_Exit::BucketOnFire() {
  if (extinguishing) return;  // one pour per scene
  extinguishing = true;
  Lock(bucket.get());
  if (bucket) eng::Tweens::Kill(bucket->transform());  // it stays at the fire, no glide home
  // Started after the kill, because the routine puts its own move on the same transform and a
  // later kill would end that too.
  StartRoutine(FireExtinguish());
}

eng::Routine Level76_Exit::FireExtinguish() {
  for (auto& d : drags) Lock(d.get());
  if (bucket && bucketPoint) eng::Tweens::Move(bucket->transform(), bucketPoint->transform().position(), kToBucketPoint);
  // Each wait matches the tween before it, so the bucket has arrived before it tilts and has
  // tilted before the water shows.
  co_await eng::WaitSeconds{kToBucketPoint};
  if (bucket) eng::Tweens::Rotate(bucket->transform(), {0, 0, kTiltAngle}, kTilt, eng::RotateMode::Fast);
  co_await eng::WaitSeconds{kTilt};
  if (waterParticle) waterParticle->object().SetActive(true);
  if (sound) {
    sound->PlayWaterOnFire();
    sound->StopFire();
  }
  co_await eng::WaitSeconds{kPourWait};
  // Fade (1.0 s) and shrink (0.9 s) both fit in the wait below, so the fire is gone before the boy
  // changes.
  if (fireBg) eng::Tweens::Fade(*fireBg, 0.0f, kFireFade);
  if (fire) eng::Tweens::Scale(fire->transform(), 0.0f, kFireShrink);
  co_await eng::WaitSeconds{kFireFade};
  if (boyBefore) boyBefore->SetActive(false);
  if (boyAfter) boyAfter->SetActive(true);
  if (sound) sound->PlayBoyYes();
  // He cheers, then walks out of the door: the way out the question asked for.
  if (boyAfter && exitDoor) {
    eng::Handle<eng::Object> boy = boyAfter;
    // Starts after 0.3 s and takes 0.7 s, reaching the door just as the 1 s cheer wait ends and
    // the win is reported.
    eng::Tweens::Move(boyAfter->transform(), exitDoor->transform().position(), kWalkOut)
        .SetDelay(kCheerWait - kWalkOut)
        .OnComplete([boy] {
          if (boy) eng::Tweens::Scale(boy->transform(), 0.0f, kStepThrough).SetEase(eng::Ease::InBack);
        });
  }
  co_await eng::WaitSeconds{kCheerWait};
  CallCorrect(0.75f);
  CallLevelComplete();
}

// Reports the win directly, with the same two calls that end the pour.
void Level76_Exit::Win() {
  CallCorrect(0.75f);
  CallLevelComplete();
}
