/*
 * Declares an addition level and its sound set. The level holds handles to its drags, the two, the
 * three, the five and a cloud, with NumbersCombined as the public entry for the merge; the sound
 * set pairs one clip with one play method.
 */
#pragma once
// Two and three are dragged together and become five.
#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/BasicDrag.h"

class Level7_NumberSounds : public SoundManager {
 public:
  Level7_NumberSounds();

  SoundData answerPop;

  void PlayAnswerPop();

 protected:
  void OnStart() override;
};

class Level7_NumberPlus : public CommonLevel {
 public:
  Level7_NumberPlus();

  eng::Handle<Level7_NumberSounds> sound;
  std::vector<eng::Handle<BasicDrag>> drags;
  eng::Handle<eng::Object> two;
  eng::Handle<eng::Object> three;
  eng::Handle<eng::Object> five;
  eng::Handle<eng::Object> cloud;

  void NumbersCombined();
};
