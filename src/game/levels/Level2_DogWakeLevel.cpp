/*
 * Plays two outcomes for the sleeping dog: a cloud count that falls to zero wakes it and reports
 * the win, while the ball or the horn angers it and leads to a restart. Both hits take the same
 * path: freeze the draggables, fly the object to where its effect stands, swap it for the effect,
 * then call DogAngryWak by name after a short delay.
 */
#include "game/levels/Level2_DogWakeLevel.h"

#include "engine/tween/Tween.h"

Level2_DogWakeupSounds::Level2_DogWakeupSounds() {
  DeclareSound("dogBark", dogBark, "PlayDogBark");
  DeclareSound("dogSleeping", dogSleeping, "PlayDogSleeping", "StopDogSleeping");
  DeclareSound("airHorn", airHorn, "PlayAirHorn");
}

void Level2_DogWakeupSounds::OnStart() { SoundManager::OnStart(); }
void Level2_DogWakeupSounds::PlayDogBark() { PlaySoundData(dogBark); }
void Level2_DogWakeupSounds::PlayDogSleeping() { PlaySoundData(dogSleeping); }
void Level2_DogWakeupSounds::PlayAirHorn() { PlaySoundData(airHorn); }
void Level2_DogWakeupSounds::StopDogSleeping() { StopSoundData(dogSleeping); }

namespace {
constexpr float kHitTime = 0.3f;
constexpr float kAngryAfterBall = 0.5f;
constexpr float kAngryAfterHorn = 0.1f;

void Show(eng::Component* c, bool on) {
  if (c) c->object().SetActive(on);
}
}  // namespace

Level2_DogWakeLevel::Level2_DogWakeLevel() {
  Expose("AddCloud", [this] { AddCloud(); });
  Expose("RemoveCloud", [this] { RemoveCloud(); });
  Expose("HitFootBall", [this] { HitFootBall(); });
  Expose("HitHorn", [this] { HitHorn(); });
  Expose("DogAngryWak", [this] { DogAngryWak(); });
}

void Level2_DogWakeLevel::OnStart() {
  if (sound) sound->PlayDogSleeping();
}

void Level2_DogWakeLevel::AddCloud() { ++cloudCount; }

void Level2_DogWakeLevel::RemoveCloud() {
  --cloudCount;
  // Only an exact zero wins: with three clouds counted in, removals give 2, 1, 0 and the third one
  // wakes the dog. `isEnd` keeps a finished level from being won afterwards.
  if (cloudCount != 0 || isEnd) return;
  for (auto* list : {&dragObjects, &dragObjects2})
    for (auto& d : *list)
      if (d) d->is_dragable = false;
  Show(dogAwake.get(), true);
  Show(dogSleep.get(), false);
  if (sun) sun->SetEnabled(true);
  if (darkAlpha) darkAlpha->SetEnabled(true);
  if (sound) {
    sound->StopDogSleeping();
    sound->PlayDogBark();
  }
  CallCorrect(0.75f);
  CallLevelComplete();
}

// Runs before a flight starts, so that neither a drag nor a return home pulls against the tween.
// The clouds lose only is_dragable; their permission to return is left as it was.
void Level2_DogWakeLevel::FreezeAll() {
  for (auto& d : dragObjects2)
    if (d) {
      d->is_dragable = false;
      d->is_allowed_to_return = false;
      d->isDragging = false;
    }
  for (auto& d : dragObjects)
    if (d) d->is_dragable = false;
}

void Level2_DogWakeLevel::HitFootBall() {
  FreezeAll();
  auto* ball = footBall.get();
  auto* ani = footBallAni.get();
  if (!ball || !ani) return;
  eng::Tweens::Kill(ball->transform());  // no glide home: it flies at the dog
  eng::Tweens::Move(ball->transform(), ani->transform().position(), kHitTime)
      .SetEase(eng::Ease::Linear)
      .OnComplete([this] {
        // Both handles are tested again here because the objects may have gone during the flight.
        if (footBall) footBall->object().SetActive(false);
        if (footBallAni) footBallAni->SetActive(true);
        // Counted from the landing: 0.3 s of flight plus 0.5 s puts the anger 0.8 s after the hit.
        // The horn's shorter wait makes it 0.4 s.
        Invoke("DogAngryWak", kAngryAfterBall);
      });
}

void Level2_DogWakeLevel::HitHorn() {
  FreezeAll();
  auto* blower = horn.get();
  auto* ani = hornAni.get();
  if (!blower || !ani) return;
  eng::Tweens::Kill(blower->transform());
  eng::Tweens::Move(blower->transform(), ani->transform().position(), kHitTime)
      .SetEase(eng::Ease::Linear)
      .OnComplete([this] {
        if (horn) horn->object().SetActive(false);
        if (hornAni) hornAni->SetActive(true);
        if (sound) sound->PlayAirHorn();
        Invoke("DogAngryWak", kAngryAfterHorn);
      });
}

void Level2_DogWakeLevel::DogAngryWak() {
  Show(dogAngry.get(), true);
  Show(dogSleep.get(), false);
  CallWrong(0.5f);
  CallRestart(1.5f);
}
