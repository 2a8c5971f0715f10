/*
 * Starts three kettle sounds with the level and ends them at the switch. PressButton silences
 * them, swaps the kettle objects, plays the click, stops the smoke and locks the draggables before
 * it reports the win.
 */
#include "game/levels/Level31_TurnOffKettle.h"

Level31_TurnOffKettleSounds::Level31_TurnOffKettleSounds() {
  DeclareSound("button", button, "PlayButton");
  DeclareSound("electricBuzz", electricBuzz, "PlayElectricBuzz");
  DeclareSound("boil", boil, "PlayBoil");
  DeclareSound("whistle", whistle, "PlayWhistle");
  Expose("StopAllLoops", [this] { StopAllLoops(); });
}

void Level31_TurnOffKettleSounds::OnStart() { SoundManager::OnStart(); }
void Level31_TurnOffKettleSounds::PlayButton() { PlaySoundData(button); }
void Level31_TurnOffKettleSounds::PlayElectricBuzz() { PlaySoundData(electricBuzz); }
void Level31_TurnOffKettleSounds::PlayBoil() { PlaySoundData(boil); }
void Level31_TurnOffKettleSounds::PlayWhistle() { PlaySoundData(whistle); }

// Has to name each sound the level's OnStart starts; a looping one added there but not here would
// play on after the press.
void Level31_TurnOffKettleSounds::StopAllLoops() {
  StopSoundData(boil);
  StopSoundData(whistle);
  StopSoundData(electricBuzz);
}

Level31_TurnOffKettle::Level31_TurnOffKettle() { Expose("PressButton", [this] { PressButton(); }); }

void Level31_TurnOffKettle::OnStart() {
  sound->PlaySoundData(sound->boil);
  sound->PlaySoundData(sound->electricBuzz);
  sound->PlaySoundData(sound->whistle);
}

void Level31_TurnOffKettle::PressButton() {
  sound->StopAllLoops();
  kettleBefore->SetActive(false);
  button->SetActive(false);
  kettleAfter->SetActive(true);
  // Played after StopAllLoops, which leaves `button` alone, so the click is heard without the
  // kettle noise.
  sound->PlaySoundData(sound->button);
  if (smoke) smoke->Stop();
  for (auto& d : drags)
    if (d) d->is_dragable = false;
  CallCorrect(0.75f);
  CallLevelComplete();
}
