/*
 * Plays the door's opening sound, when one is attached, and then completes the level.
 */
#include "game/levels/Level90_OpenDoor.h"

Level90_OpenDoorSounds::Level90_OpenDoorSounds() { DeclareSound("open", open, "PlayOpen"); }
void Level90_OpenDoorSounds::PlayOpen() { PlaySoundData(open); }

void Level90_OpenDoor::KeyUsed() {
  if (auto* s = sound.get()) s->PlayOpen();
  CallLevelComplete();
}
