#pragma once
// Pull the biggest radish.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include <vector>

#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/FixedDrag.h"

class Level64_RadishSounds : public SoundManager {
 public:
  Level64_RadishSounds();

  SoundData radishPull;

  void PlayRadishPull();

 protected:
  void OnStart() override;
};

// Each radish pulled up to its top limit is out of the ground; the biggest one wins.
class Level64_Radish : public CommonLevel {
 public:
  Level64_Radish();

  eng::Handle<Level64_RadishSounds> sound;
  std::vector<eng::Handle<FixedDrag>> radishDrags;
  eng::Handle<FixedDrag> biggestDrag;
  eng::Handle<eng::Object> before;
  eng::Handle<eng::Object> after;
  bool isEnded = false;

  void CallWin();

 protected:
  void OnUpdate() override;
};
