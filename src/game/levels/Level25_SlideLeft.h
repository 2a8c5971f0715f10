#pragma once
// Slide the arrow left.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/FixedDrag.h"

class Level25_SlideLeftSounds : public SoundManager {
 public:
  Level25_SlideLeftSounds();

  SoundData drag;

  void PlayDrag();

 protected:
  void OnStart() override;
};

// Polls the arrow each frame: at or left of `xLimit` it is slid far enough.
class Level25_SlideLeft : public CommonLevel {
 public:
  Level25_SlideLeft();

  eng::Handle<Level25_SlideLeftSounds> sound;
  eng::Handle<FixedDrag> arrowDrag;
  float xLimit = 0;  // world x; set by the scene
  bool isEnded = false;

  void CallEnd();

 protected:
  void OnUpdate() override;
};
