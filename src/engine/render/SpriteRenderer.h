#pragma once
// Draws a sprite at its object's world placement: native size / kPixelsPerUnit world units,
// times the object's world scale. Sorted by sorting layer, then order, then tree order.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Component {
 public:
  SpriteRef sprite;
  Color color = Color::White();
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  Material material;

  // Size of the drawn sprite in world units (before the object's scale).
  Vec2 LocalSize() const { return sprite ? sprite->nativeSize / kPixelsPerUnit : Vec2{}; }
};

}  // namespace eng
