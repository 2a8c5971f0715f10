/*
 * Switches the scene to its solved state when LinePlaced is called, directly or by its exposed
 * name: one list of objects appears, another vanishes, a sound plays and the win is reported.
 */
#include "game/levels/Level8_FindPassword.h"

Level8_FindPasswordSounds::Level8_FindPasswordSounds() { DeclareSound("yes", yes, "PlayYes"); }

void Level8_FindPasswordSounds::OnStart() { SoundManager::OnStart(); }
void Level8_FindPasswordSounds::PlayYes() { PlaySoundData(yes); }

Level8_FindPassword::Level8_FindPassword() { Expose("LinePlaced", [this] { LinePlaced(); }); }

void Level8_FindPassword::LinePlaced() {
  for (auto& o : onObjects)
    if (o) o->SetActive(true);
  // Runs after the onObjects pass, so an object placed in both lists ends up hidden.
  for (auto& o : offObjects)
    if (o) o->SetActive(false);
  sound->PlaySoundData(sound->yes);
  CallCorrect(0.75f);
  CallLevelComplete();
}
