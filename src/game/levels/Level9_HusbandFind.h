#pragma once
// Which of two men is the husband.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include <vector>

#include "engine/ui/Graphic.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"

class Level9_HusbandFindSounds : public SoundManager {
 public:
  Level9_HusbandFindSounds();

  SoundData boySmile;
  SoundData girlSmile;
  SoundData drag;

  void PlayBoySmile();
  void PlayGirlSmile();
  void PlayDrag();

 protected:
  void OnStart() override;
};

class Level9_HusbandFind : public CommonLevel {
 public:
  Level9_HusbandFind();

  eng::Handle<Level9_HusbandFindSounds> sound;
  eng::Handle<eng::Object> card;  // the clue; the men answer only while it is shown
  std::vector<eng::Handle<eng::Object>> offObjects;
  eng::Handle<eng::Object> before;
  eng::Handle<eng::Object> after;
  eng::Handle<eng::Image> imgA;
  eng::Handle<eng::Image> imgB;
  eng::SpriteRef greenB;

  void PressA();
  void PressB();
};
