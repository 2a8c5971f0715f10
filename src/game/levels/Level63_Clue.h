#pragma once
// Choose A or B after reading the clue.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "engine/render/SpriteRenderer.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"

class Level63_ClueSounds : public SoundManager {
 public:
  Level63_ClueSounds();

  SoundData girlHuh;
  SoundData girlLaugh;
  SoundData huh;
  SoundData tapR;
  SoundData pop;

  void PlayGirlHuh();
  void PlayGirlLaugh();
  void PlayHuh();
  void PlayTapR();
  void PlayPop();

 protected:
  void OnStart() override;
};

class Level63_Clue : public CommonLevel {
 public:
  Level63_Clue();

  eng::Handle<Level63_ClueSounds> sound;
  eng::Handle<eng::Object> optionA;
  eng::Handle<eng::Object> optionB;
  eng::Handle<eng::SpriteRenderer> A;
  eng::Handle<eng::SpriteRenderer> B;
  eng::Handle<eng::SpriteRenderer> manbeardImg;
  eng::Handle<eng::SpriteRenderer> manShaveImg;
  eng::Handle<eng::SpriteRenderer> girlImg;
  eng::SpriteRef manbeard;
  eng::SpriteRef manShave;
  eng::SpriteRef girl;
  eng::Handle<eng::SpriteRenderer> closeEye_1;  // scenery; the script never touches them
  eng::Handle<eng::SpriteRenderer> closeEye_2;
  bool isEnded = false;

  // The clue has been read: the options come up.
  void ClueSeen();
  // 0 for A, 1 for B.
  void PressValue(int index);
};
