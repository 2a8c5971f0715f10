#pragma once
// Give the big pizza: pizzas grow to full size while held and shrink back to half when let
// go; the big one carried to his plate stays big and is served with a tap.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/StagedLevel.h"
#include "game/kit/drag/BasicDrag.h"

class Level59 : public StagedLevel {
 public:
  eng::Handle<eng::SpriteRenderer> motabhaiface;
  // [0]: waiting, [1]: a pizza big enough is coming.
  std::vector<eng::SpriteRef> motabhaiSprite;
  // Its object also carries the button that serves it once it lies on the plate.
  eng::Handle<BasicDrag> BigPizza;
  eng::Handle<eng::Object> pizzaPos;
  eng::AudioClipRef tapPizza;

  void SizeUp(eng::Object& obj);
  void SizeDown(eng::Object& obj);
  // The big pizza was dropped on the plate.
  void MovePizza();
  // Click of the big pizza's button.
  void TapBigPizza();

 private:
  void ShowFace(size_t index);
};
