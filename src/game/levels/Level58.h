#pragma once
// The uncle eats everything: each thing brought to his mouth is a bite; after the third bite
// the plate can be picked up, after the fourth the table, and the fifth fills him up.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/StagedLevel.h"
#include "game/kit/drag/DragComponent.h"

class Level58 : public StagedLevel {
 public:
  Level58();

  // The thing in his mouth now, written by its Collision58.
  eng::Handle<eng::Object> storeObj;
  eng::Handle<eng::Object> eatPos;
  eng::Handle<eng::Animator> mouth;
  eng::AudioClipRef eating;
  eng::Handle<DragComponent> plate;
  eng::Handle<DragComponent> table;
  // Crumbs the chewing shows, by the index of its animation event.
  std::vector<eng::Handle<eng::Object>> eatParti;
  // [0]: the kid watching, [1]: the kid after the table has gone.
  std::vector<eng::Handle<eng::Object>> kid;
  eng::Handle<eng::SpriteRenderer> chachaHead;
  eng::SpriteRef head_Sprite;
  eng::Handle<eng::Animator> chachaG;
  int index = 0;  // bites so far

  // Something reached his mouth (through Collision58).
  void EatObj();
  // Animation event of the chewing.
  void EatParti(int i);
  void AfterEat();
};
