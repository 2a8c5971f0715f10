#pragma once
// Get the kid away in a drum: the kid hides in the drum, the capped drum goes onto the
// cart, and the cart takes him away under the nose of the one looking for him.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/kit/drag/DragComponent.h"
#include "game/kit/tween/SceneTween.h"
#include "game/levels/StagedLevel.h"

class Level57 : public StagedLevel {
 public:
  Level57();

  eng::Handle<DragComponent> kid;
  eng::Handle<DragComponent> drum;  // not draggable until the kid is inside
  eng::Handle<eng::Object> kidDrumPos;
  eng::Handle<eng::Object> drumCap;
  eng::Handle<eng::Object> drumPos;  // on the cart
  std::vector<eng::Handle<eng::Object>> disableObj;
  std::vector<eng::Handle<eng::Object>> enableObj;
  eng::Handle<SceneTween> don;
  eng::AudioClipRef jumInDrum;

  // A piece picked up is drawn over the others; put down, it goes back among them.
  void SetSibling(eng::Object& obj);
  void SetSiblingReturn(eng::Object& obj);
  // The kid reached the drum.
  void MoveInDrum();
  // The drum reached the cart.
  void MoveDrumOnCart();
};
