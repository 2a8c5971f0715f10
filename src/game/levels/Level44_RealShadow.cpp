/*
 * Counts the clouds and lets the first click on a shadow decide the level. AddCloud and
 * RemoveCloud keep the count; the removal that brings it to 0 locks the clouds and brings out the
 * sun, rays and shadow. Both click methods share isEnded, so only one verdict is given.
 */
#include "game/levels/Level44_RealShadow.h"

#include "engine/tween/Tween.h"

Level44_RealShadowSounds::Level44_RealShadowSounds() {
  DeclareSound("drag", drag, "PlayDrag");
  DeclareSound("laugh", laugh, "PlayLaugh");
}

void Level44_RealShadowSounds::OnStart() { SoundManager::OnStart(); }
void Level44_RealShadowSounds::PlayDrag() { PlaySoundData(drag); }
void Level44_RealShadowSounds::PlayLaugh() { PlaySoundData(laugh); }

Level44_RealShadow::Level44_RealShadow() {
  Expose("AddCloud", [this] { AddCloud(); });
  Expose("RemoveCloud", [this] { RemoveCloud(); });
  Expose("ShowShadow", [this] { ShowShadow(); });
  Expose("ClickRealShadow", [this] { ClickRealShadow(); });
  Expose("ClickFakeShadow", [this] { ClickFakeShadow(); });
}

void Level44_RealShadow::AddCloud() { ++clouds; }

void Level44_RealShadow::RemoveCloud() {
  --clouds;
  // Tested only on removal, as the count also starts at 0: after two clouds are added, the
  // removals give 1, then 0.
  if (clouds == 0) ShowShadow();
}

void Level44_RealShadow::LockClouds() {
  for (auto& c : cloudDrags)
    if (c) c->is_dragable = false;
}

void Level44_RealShadow::ShowShadow() {
  LockClouds();
  if (shadow) shadow->SetActive(true);
  if (sun) sun->SetEnabled(true);
  if (rays) rays->SetActive(true);
}

void Level44_RealShadow::ClickRealShadow() {
  if (isEnded) return;
  isEnded = true;
  if (sound) sound->PlayLaugh();
  if (girl) girl->CrossFade("GirlAfter", 0.01f);
  LockClouds();
  CallCorrect(0.75f);
  CallLevelComplete();
}

void Level44_RealShadow::ClickFakeShadow() {
  if (isEnded) return;
  isEnded = true;
  LockClouds();
  CallWrong(0.5f);
  CallRestart(1.5f);
}
