/*
 * Turns the scene's visible components into Painter calls. Draw takes the main camera and screen
 * size, starts the frame, has the engine build the ordered list and hands each item to the method
 * for its kind. Each of these works out four corners in the world, maps them through ToLogical and
 * passes the quad on with a style. They all rely on camera_ and the screen size, so Draw or a
 * successful UseCameraOf must come first.
 */
#include "player/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace player {

using eng::Vec2;
using eng::Vec3;

// Needs a camera and a screen size above zero. The y axis is turned over: a point at screenHeight_
// lands on 0, and one at 0 on kLogicalHeight.
Vec2 SceneDrawer::ToLogical(Vec3 world) const {
  Vec3 s = camera_->WorldToScreenPoint(world);
  // Engine screen pixels (origin bottom-left) to logical pixels (origin top-left).
  return {s.x * kLogicalWidth / screenWidth_, (screenHeight_ - s.y) * kLogicalHeight / screenHeight_};
}

void SceneDrawer::DrawSpriteRenderer(const eng::SpriteRenderer& r) {
  if (!r.sprite) return;
  Vec2 half = r.LocalSize() / 2;
  const eng::Transform& t = r.transform();
  // Each corner is transformed by itself, in the order bottom-left, top-left, top-right,
  // bottom-right, so turning and scaling show in the quad.
  Quad q{ToLogical(t.TransformPoint({-half.x, -half.y, 0})), ToLogical(t.TransformPoint({-half.x, half.y, 0})),
         ToLogical(t.TransformPoint({half.x, half.y, 0})), ToLogical(t.TransformPoint({half.x, -half.y, 0}))};
  PictureStyle style;
  style.tint = r.color;
  style.flipX = r.flipX;
  style.flipY = r.flipY;
  style.textureOffset = r.material.mainTextureOffset;
  painter_.Picture(r.sprite, q, style);
}

namespace {
Quad CornersOf(const eng::RectTransform& rt, const std::function<Vec2(Vec3)>& toLogical) {
  Vec3 c[4];
  rt.GetWorldCorners(c);  // bottom-left, top-left, top-right, bottom-right
  return {toLogical(c[0]), toLogical(c[1]), toLogical(c[2]), toLogical(c[3])};
}
}  // namespace

void SceneDrawer::DrawImage(const eng::Image& image) {
  auto* rt = image.rectTransform();
  if (!rt) return;
  Quad q = CornersOf(*rt, [this](Vec3 w) { return ToLogical(w); });
  PictureStyle style;
  style.tint = image.color;
  style.textureOffset = image.material.mainTextureOffset;
  style.preserveAspect = image.preserveAspect;
  style.fill.filled = image.type == eng::ImageType::Filled;
  style.fill.method = image.fillMethod;
  style.fill.amount = image.fillAmount();
  style.fill.origin = image.fillOrigin;
  style.fill.clockwise = image.fillClockwise;
  // An image without a sprite is a plain coloured rectangle.
  if (image.sprite) painter_.Picture(image.sprite, q, style);
  else painter_.Plain(q, style);
}

void SceneDrawer::DrawText(const eng::Text& text) {
  auto* rt = text.rectTransform();
  if (!rt || text.text.empty()) return;
  Quad q = CornersOf(*rt, [this](Vec3 w) { return ToLogical(w); });
  float localHeight = rt->rect().height;
  float shownHeight = Vec2::Distance(q.tl, q.bl);
  TextStyle style;
  // The font grows or shrinks with its rectangle: size 40 in a rectangle 100 high that shows 50
  // high is drawn at 20. The left edge is measured by distance, so turned text keeps its size. A
  // rectangle without height leaves the size as it is.
  style.size = text.fontSize * (localHeight > 0 ? shownHeight / localHeight : 1);
  style.color = text.color;
  style.align = text.alignment;
  style.bold = text.bold;
  style.bestFit = text.bestFit;
  painter_.Text(text.text, q, style);
}

void SceneDrawer::DrawParticles(const eng::ParticleSystem& ps) {
  if (!ps.sprite || ps.particles().empty()) return;
  // A particle's size is the sprite's longer side: confetti strips stay strips.
  Vec2 native = ps.sprite->nativeSize;
  float longer = std::max(native.x, native.y);
  // A 20 x 80 sprite gives the shape 0.25 x 1, so a particle of size 40 is drawn 10 x 40. A sprite
  // without a size counts as square.
  Vec2 shape = longer > 0 ? native / longer : Vec2{1, 1};
  for (const eng::Particle& p : ps.particles()) {
    if (p.color.a <= 0 || p.size <= 0) continue;
    float hx = p.size * shape.x / 2, hy = p.size * shape.y / 2;
    float a = p.rotation * eng::kDegToRad, c = std::cos(a), s = std::sin(a);
    auto corner = [&](float x, float y) {
      // Turns the corner about the particle's centre, then moves it to the particle's position.
      // The depth is always 0.
      return ToLogical({p.position.x + x * c - y * s, p.position.y + x * s + y * c, 0});
    };
    Quad q{corner(-hx, -hy), corner(-hx, hy), corner(hx, hy), corner(hx, -hy)};
    PictureStyle style;
    style.tint = p.color;
    painter_.Picture(ps.sprite, q, style);
  }
}

// The camera is kept as a plain pointer, so call this again once the scene has changed.
bool SceneDrawer::UseCameraOf(eng::Engine& engine) {
  camera_ = eng::Camera::main();
  screenWidth_ = static_cast<float>(engine.platform().screenWidth);
  screenHeight_ = static_cast<float>(engine.platform().screenHeight);
  return camera_ != nullptr;
}

void SceneDrawer::Draw(eng::Engine& engine) {
  camera_ = eng::Camera::main();
  screenWidth_ = static_cast<float>(engine.platform().screenWidth);
  screenHeight_ = static_cast<float>(engine.platform().screenHeight);
  // The frame is started even without a camera, so the picture is then cleared to black and not
  // left as it was.
  painter_.BeginFrame(camera_ ? camera_->backgroundColor : eng::Color::Black());
  if (!camera_) return;
  eng::BuildDrawList(engine, items_);
  for (const eng::DrawItem& item : items_) {
    switch (item.kind) {
      case eng::DrawKind::Sprite:
        // The cast is unchecked: it relies on the list giving each kind only to components of that
        // type.
        DrawSpriteRenderer(static_cast<const eng::SpriteRenderer&>(*item.component));
        break;
      case eng::DrawKind::Image:
        DrawImage(static_cast<const eng::Image&>(*item.component));
        break;
      case eng::DrawKind::Text:
        DrawText(static_cast<const eng::Text&>(*item.component));
        break;
      case eng::DrawKind::Custom:
        // Custom does not tell the type, so it is checked here; a component that is no particle
        // system draws nothing.
        if (auto* ps = dynamic_cast<const eng::ParticleSystem*>(item.component)) DrawParticles(*ps);
        break;
    }
  }
}

}  // namespace player
