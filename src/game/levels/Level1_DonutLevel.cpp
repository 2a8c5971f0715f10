/*
 * Plays a short scene with two states, waiting and driving. OnStart slows the scenery and plays
 * the puncture sound; TruckDonutPlaced, triggered from outside by name, switches animations,
 * speeds and sounds together and completes the level. The handles are used without checks, so they
 * must all be assigned in the scene.
 */
#include "game/levels/Level1_DonutLevel.h"

Level1_DonutSounds::Level1_DonutSounds() {
  DeclareSound("carMoving", carMoving, "PlayCarMoving", "StopCarMoving");
  DeclareSound("carPuncture", carPuncture, "PlayCarPuncture", "StopCarPuncture");
  DeclareSound("attach", attach, "PlayAttach");
}

void Level1_DonutSounds::OnStart() { SoundManager::OnStart(); }
void Level1_DonutSounds::PlayCarMoving() { PlaySoundData(carMoving); }
void Level1_DonutSounds::PlayCarPuncture() { PlaySoundData(carPuncture); }
void Level1_DonutSounds::PlayAttach() { PlaySoundData(attach); }
void Level1_DonutSounds::StopCarPuncture() { StopSoundData(carPuncture); }
void Level1_DonutSounds::StopCarMoving() { StopSoundData(carMoving); }

// Speeds of the scenery while the truck waits, and once it drives off.
namespace {
constexpr float kHouseIdle = 0.2f, kTyreIdle = 0.5f, kCloudIdle = 0.1f;
constexpr float kHouseDriving = 1.0f, kTyreDriving = 1.5f, kCloudDriving = 0.4f;
constexpr float kRoadScrollX = -0.6f;
}  // namespace

Level1_DonutLevel::Level1_DonutLevel() {
  Expose("TruckDonutPlaced", [this] { TruckDonutPlaced(); });
  Expose("CarSoundOff", [this] { CarSoundOff(); });
}

void Level1_DonutLevel::OnStart() {
  house->SetSpeed(kHouseIdle);
  tyre->SetSpeed(kTyreIdle);
  cloud->SetSpeed(kCloudIdle);
  sound->PlaySoundData(sound->carPuncture);
}

void Level1_DonutLevel::TruckDonutPlaced() {
  donut->SetActive(false);
  // Only x is written; any vertical offset set on the scroller is kept.
  roadScroll->scrollOffset.x = kRoadScrollX;
  truck->CrossFade("DonutTruckAfter", 0.01f);
  // Each layer gains speed by its own factor: the houses go from 0.2 to 1.0, the clouds from 0.1
  // to 0.4 and the tyre from 0.5 to 1.5.
  house->SetSpeed(kHouseDriving);
  cloud->SetSpeed(kCloudDriving);
  tyre->SetSpeed(kTyreDriving);
  sound->StopSoundData(sound->carPuncture);
  sound->PlaySoundData(sound->carMoving);
  CallCorrect(0.75f);
  CallLevelComplete();
  // The engine sound is cut one second after the drive begins, though the level has already been
  // reported complete.
  Invoke("CarSoundOff", 1.0f);
}

void Level1_DonutLevel::CarSoundOff() { sound->StopSoundData(sound->carMoving); }
