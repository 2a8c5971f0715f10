#include "game/levels/Level9_HusbandFind.h"

Level9_HusbandFindSounds::Level9_HusbandFindSounds() {
  DeclareSound("boySmile", boySmile, "PlayBoySmile");
  DeclareSound("girlSmile", girlSmile, "PlayGirlSmile");
  DeclareSound("drag", drag, "PlayDrag");
}

void Level9_HusbandFindSounds::OnStart() { SoundManager::OnStart(); }
void Level9_HusbandFindSounds::PlayBoySmile() { PlaySoundData(boySmile); }
void Level9_HusbandFindSounds::PlayGirlSmile() { PlaySoundData(girlSmile); }
void Level9_HusbandFindSounds::PlayDrag() { PlaySoundData(drag); }
