#pragma once
// Find every cat hidden in the scenery.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include <vector>

#include "engine/ui/Graphic.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/DragComponent.h"

class Level12_FindCatsSounds : public SoundManager {
 public:
  Level12_FindCatsSounds();

  SoundData meow;
  SoundData drag;

  void PlayMeow();
  void PlayDrag();

 protected:
  void OnStart() override;
};

// One thing to find and the tick that marks it found.
struct ItemTick {
  eng::Handle<eng::Object> item;
  eng::Handle<eng::Object> tick;
};

class Level12_FindCats : public CommonLevel {
 public:
  Level12_FindCats();

  eng::Handle<Level12_FindCatsSounds> sound;
  std::vector<ItemTick> itemTicks;
  eng::Handle<eng::Object> catInBox;  // out of reach until it jumps into its box
  eng::Vec3 catBoxPosition;
  eng::Handle<eng::Collider2D> catInBoxTouch;  // enabled once it has landed
  eng::Handle<eng::Object> girl;
  eng::Handle<eng::Object> girlHappy;
  std::vector<eng::Handle<DragComponent>> drags;
  eng::Handle<eng::Text> counterText;  // "found / total"

  void MoveCatInBox();
  void CheckTick(eng::Object& obj);
  void StopAllDrags();

 private:
  bool catJumped = false;
  void ShowCount();
};
