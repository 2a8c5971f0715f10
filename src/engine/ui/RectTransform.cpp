#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace eng {

Vec2 RectTransform::ParentSize() const {
  if (Object* p = object().parent())
    if (auto* prt = p->GetComponent<RectTransform>()) return prt->size();
  return Canvas::ReferenceSize(engine());
}

Vec2 RectTransform::size() const {
  // A root canvas always covers the screen.
  if (auto* c = object().GetComponent<Canvas>(); c && c->isRootCanvas()) return Canvas::ReferenceSize(engine());
  Vec2 ps = ParentSize();
  // A parent 1000 wide with anchors 0 to 1 and a sizeDelta of -40 gives 960. With equal anchors
  // the span is zero and sizeDelta is the size itself.
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
  // Parent rectangle in the parent's local space.
  Vec2 ps = ParentSize();
  Vec2 ppivot{0.5f, 0.5f};
  if (Object* p = object().parent())
    if (auto* prt = p->GetComponent<RectTransform>()) ppivot = prt->pivot;
  Vec2 pmin{-ppivot.x * ps.x, -ppivot.y * ps.y};
  // With a parent 1000 wide and its pivot at 0.5, pmin.x is -500, so an anchor of 0.25 lands at
  // -250.
  Vec2 amin{pmin.x + anchorMin.x * ps.x, pmin.y + anchorMin.y * ps.y};
  Vec2 amax{pmin.x + anchorMax.x * ps.x, pmin.y + anchorMax.y * ps.y};
  // With stretched anchors the pivot sits at its share of the anchor span.
  return {amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
}

// Changing the anchors or pivot directly leaves the object where it is and changes this value
// instead.
Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
  Vec2 r = AnchorReference();
  Vec3 lp = transform().localPosition();
  transform().SetLocalPosition({r.x + p.x, r.y + p.y, lp.z});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  // The anchors must be set before SetAnchoredPosition, which reads them through AnchorReference.
  // With a pivot of 0.5, insets of 30 left and 10 right move the pivot by 15 - 5 = 10.
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-(left + right), -(bottom + top)};
  // Insets move the pivot by their weighted difference.
  SetAnchoredPosition({left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 s) {
  Vec2 ps = ParentSize();
  Vec2 keep = anchoredPosition();
  // Solves size() for sizeDelta: a width of 300 in a parent 400 wide with anchors 0 to 1 needs
  // -100.
  sizeDelta = {s.x - ps.x * (anchorMax.x - anchorMin.x), s.y - ps.y * (anchorMax.y - anchorMin.y)};
  SetAnchoredPosition(keep);
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.x, r.y, 0});
  out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
  out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const { return ContainsWorldPoint(world, {}); }

bool RectTransform::ContainsWorldPoint(Vec2 world, const Outset& outset) const {
  // A rectangle scaled to 0 across or up (its own scale or a parent's) covers no area. The
  // inverse transform cannot divide by that 0 and maps every point onto the pivot, which
  // would put every point inside an element that is still growing in.
  Vec3 s = transform().lossyScale();
  if (s.x == 0 || s.y == 0) return false;
  Vec3 local = transform().InverseTransformPoint({world.x, world.y, 0});
  Rect r = rect();
  r.x -= outset.left;
  r.y -= outset.bottom;
  r.width += outset.left + outset.right;
  r.height += outset.bottom + outset.top;
  return r.Contains(local.xy());
}

}  // namespace eng
