#pragma once
// Rectangle of a UI element inside its parent's rectangle, in reference pixels. Only the
// transform's local position is stored: anchoredPosition is read from and written to it,
// so tweens of the local position and anchored position always agree.
#include "engine/core/Component.h"

namespace eng {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  // Size of this rectangle in reference pixels.
  Vec2 size() const;
  // This rectangle in local space (pivot at the origin).
  Rect rect() const;
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // Stretch to fill the parent rectangle, with optional insets.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  void SetSizeWithCurrentAnchors(Vec2 s);
  // The parent's rectangle size (the canvas reference size for a root canvas).
  Vec2 ParentSize() const;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;
  // Does this rectangle contain the world point (rotation and scale included)? A rectangle
  // scaled to 0 across or up, by itself or a parent, contains no point.
  bool ContainsWorldPoint(Vec2 world) const;
  // The same test with the rectangle grown by `outset` (its own units) past its sides.
  bool ContainsWorldPoint(Vec2 world, const Outset& outset) const;

 private:
  Vec2 AnchorReference() const;  // where anchoredPosition (0,0) puts the pivot, parent-local
};

}  // namespace eng
