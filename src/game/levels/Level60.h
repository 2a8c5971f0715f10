#pragma once
// Make it night: once the sun has gone, the moon comes up, the day pictures darken into
// their night forms and a werewolf howls.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/levels/StagedLevel.h"
#include "game/kit/drag/BasicDrag.h"

class Level60 : public StagedLevel {
 public:
  Level60();

  eng::Handle<BasicDrag> sun;
  eng::Handle<eng::Object> moon;
  eng::Handle<eng::Object> nightCloud;
  // Day pictures: those with an image darken to nightColor, those with a sprite renderer go.
  std::vector<eng::Handle<eng::Object>> dayImg;
  std::vector<eng::Handle<eng::Object>> nightImg;
  eng::Color nightColor{0.1f, 0.12f, 0.28f, 1};
  eng::AudioClipRef wereWolf;

  // Press of the sun: it is drawn at child position 5, above the sky behind it.
  void SetSiblingIndex(eng::Object& obj);
  // The sun was dragged away.
  void MoveSun();
  void CompleteLevel();

 private:
  eng::Routine NightFalls();
};
