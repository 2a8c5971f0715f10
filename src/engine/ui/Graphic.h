#pragma once
// UI pictures and text, drawn inside their RectTransform.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace eng {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  // Takes touches: a press on it is taken by the UI (and so never reaches world colliders).
  bool raycastTarget = true;
  // It takes touches this far beyond the sides of its rectangle too (the rectangle's own
  // units): room for a finger around a picture smaller than one. The picture is unchanged.
  Outset touchOutset;
  Material material;

  RectTransform* rectTransform() const;
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Clamp01(f); }
  // Resizes the rectangle to the sprite's native size.
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 48;  // reference pixels
  TextAlign alignment = TextAlign::MiddleCenter;
  bool bold = false;
  // Shrink the font until the text fits the rectangle.
  bool bestFit = false;
};

}  // namespace eng
