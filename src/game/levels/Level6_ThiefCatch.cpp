/*
 * Runs a chase from two timed starts to one catch. OnStart queues the thief at once and the police
 * 0.2 seconds later; StartPolice raises updating, and OnUpdate then repeats the calls on its own
 * clock. AfterCatch lowers the flag, swaps the scene's objects and completes the level.
 */
#include "game/levels/Level6_ThiefCatch.h"

#include "engine/core/Engine.h"

Level6_ThiefCatchSounds::Level6_ThiefCatchSounds() {
  DeclareSound("police", police, "PlayPolice");
  DeclareSound("policeShout", policeShout, "PlayPoliceShout");
  DeclareSound("thiefCatch", thiefCatch, "PlayThiefCatch");
}

void Level6_ThiefCatchSounds::OnStart() { SoundManager::OnStart(); }
void Level6_ThiefCatchSounds::PlayPolice() { PlaySoundData(police); }
void Level6_ThiefCatchSounds::PlayPoliceShout() { PlaySoundData(policeShout); }
void Level6_ThiefCatchSounds::PlayThiefCatch() { PlaySoundData(thiefCatch); }

namespace {
constexpr float kThiefAfter = 0;
constexpr float kPoliceAfter = 0.2f;
}  // namespace

// Invoke starts a method by the name exposed here, so the strings in OnStart must match these.
Level6_ThiefCatch::Level6_ThiefCatch() {
  Expose("AfterCatch", [this] { AfterCatch(); });
  Expose("StartThief", [this] { StartThief(); });
  Expose("StartPolice", [this] { StartPolice(); });
}

void Level6_ThiefCatch::OnStart() {
  Invoke("StartThief", kThiefAfter);
  Invoke("StartPolice", kPoliceAfter);
}

void Level6_ThiefCatch::StartThief() {
  if (thief) thief->SetEnabled(true);
}

void Level6_ThiefCatch::StartPolice() {
  if (isEnd) return;  // caught before the police set off: no chase to call after
  if (police) police->SetEnabled(true);
  updating = true;
  // The first call goes out at once, because the clock in OnUpdate only reaches shoutTime later.
  CallPolice();
}

void Level6_ThiefCatch::CallPolice() {
  if (!sound) return;
  sound->PlayPolice();
  sound->PlayPoliceShout();
}

void Level6_ThiefCatch::OnUpdate() {
  if (!updating) return;
  time += engine().time().deltaTime;
  // With shoutTime at 4, frame times add up until they reach 4 and then start again from 0. The
  // overshoot is dropped, so a gap can run up to a frame longer.
  if (time < shoutTime) return;
  time = 0;
  if (!sound) return;
  sound->PlayPoliceShout();
  sound->PlayPolice();
}

void Level6_ThiefCatch::AfterCatch() {
  updating = false;
  for (auto& a : disableAnimators)
    if (a) a->SetEnabled(false);
  for (auto& o : closeObjects)
    if (o) o->SetActive(false);
  for (auto& o : activeObjects)
    if (o) o->SetActive(true);
  if (sound) sound->PlayThiefCatch();
  CallCorrect(0.75f);
  CallLevelComplete();
}
