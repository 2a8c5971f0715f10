/*
 * Builds sprite descriptions: each factory gets a Sprite from Make, sets the fields its kind needs
 * and returns it as a pointer to const, so holders can share one sprite without changing it
 * through that pointer. Fields a factory leaves alone keep the defaults declared in Sprite.
 */
#include "engine/render/Sprite.h"

namespace eng {

namespace {
std::shared_ptr<Sprite> Make(SpriteKind kind, Vec2 size, std::string name) {
  auto s = std::make_shared<Sprite>();
  s->kind = kind;
  s->nativeSize = size;
  s->name = std::move(name);
  return s;
}
}  // namespace

SpriteRef Sprite::MakeEmoji(std::string glyph, float size, std::string name) {
  // An unnamed emoji is named after its glyph. The glyph is copied here and moved from only in the
  // next statement; swapping the two would leave the name without its text.
  auto s = Make(SpriteKind::Emoji, {size, size}, name.empty() ? glyph : std::move(name));
  s->emoji = std::move(glyph);
  return s;
}

SpriteRef Sprite::MakeRect(Vec2 size, Color fill, Color outline, float outlineWidth, std::string name) {
  auto s = Make(SpriteKind::Rectangle, size, std::move(name));
  s->fill = fill;
  s->outline = outline;
  s->outlineWidth = outlineWidth;
  return s;
}

SpriteRef Sprite::MakeRoundedRect(Vec2 size, float radius, Color fill, Color outline, float outlineWidth,
                                  std::string name) {
  auto s = Make(SpriteKind::RoundedRectangle, size, std::move(name));
  s->cornerRadius = radius;
  s->fill = fill;
  s->outline = outline;
  s->outlineWidth = outlineWidth;
  return s;
}

SpriteRef Sprite::MakeCircle(float diameter, Color fill, Color outline, float outlineWidth, std::string name) {
  auto s = Make(SpriteKind::Circle, {diameter, diameter}, std::move(name));
  s->fill = fill;
  s->outline = outline;
  s->outlineWidth = outlineWidth;
  return s;
}

SpriteRef Sprite::MakeEllipse(Vec2 size, Color fill, std::string name) {
  // The outline stays at its defaults, clear and zero wide.
  auto s = Make(SpriteKind::Ellipse, size, std::move(name));
  s->fill = fill;
  return s;
}

SpriteRef Sprite::MakeLine(Vec2 size, std::vector<Vec2> points, Color color, float width, std::string name) {
  auto s = Make(SpriteKind::Line, size, std::move(name));
  s->points = std::move(points);
  s->outline = color;
  // The stroke colour goes into `outline`; the fill must be cleared explicitly because it defaults
  // to white.
  s->fill = Color::Clear();
  s->outlineWidth = width;
  return s;
}

SpriteRef Sprite::MakePolygon(Vec2 size, std::vector<Vec2> points, Color fill, Color outline, float outlineWidth,
                              std::string name) {
  auto s = Make(SpriteKind::Polygon, size, std::move(name));
  s->points = std::move(points);
  s->fill = fill;
  s->outline = outline;
  s->outlineWidth = outlineWidth;
  return s;
}

}  // namespace eng
