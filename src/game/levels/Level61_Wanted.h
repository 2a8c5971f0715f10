#pragma once
// Pick the wanted man with two clues.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include <vector>

#include "engine/ui/Button.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"

class Level61_WantedSounds : public SoundManager {
 public:
  Level61_WantedSounds();

  SoundData boySmile;
  SoundData draw;
  SoundData girlSmile;
  SoundData huh;
  SoundData maleSigh;
  SoundData tapR;

  void PlayBoySmile();
  void PlayDraw();
  void PlayGirlSmile();
  void PlayHuh();
  void PlayMaleSigh();
  void PlayTapR();

 protected:
  void OnStart() override;
};

class Level61_Wanted : public CommonLevel {
 public:
  Level61_Wanted();

  eng::Handle<Level61_WantedSounds> sound;
  eng::Handle<eng::Object> clue1;
  eng::Handle<eng::Object> clue2;
  eng::Handle<eng::Button> clue1Btn;
  eng::Handle<eng::Button> clue2Btn;
  std::vector<eng::Handle<eng::Object>> clue1OffObjects;  // the suspects clue 1 rules out
  std::vector<eng::Handle<eng::Object>> clue2OffObjects;
  std::vector<eng::Handle<eng::Button>> selectButtons;    // the men; 0 is the wanted one

  void PressClue1();
  void PressClue2();
  // The end events of the two clue animations.
  void Clue1Off();
  void Clue2Off();
  void SelectHusband(int index);
  void End();

 private:
  // A wrong man was picked: the clues' late end events must not turn the loss into a win.
  bool wrongPicked = false;
};
