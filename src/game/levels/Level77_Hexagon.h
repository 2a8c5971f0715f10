#pragma once
// Among many shapes, the one with six sides is the answer.
#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/BasicDrag.h"

// Plays only the shared sounds of the level's sound manager.
class Level77_HexagonSounds : public SoundManager {};

class Level77_Hexagon : public CommonLevel {
 public:
  Level77_Hexagon();

  eng::Handle<Level77_HexagonSounds> sound;
  std::vector<eng::Handle<BasicDrag>> drags;
  eng::Handle<eng::Object> hexagon;

  void HexagonPress();
};
