#pragma once
// Pictures. Every picture of the game is an emoji glyph or a drawn shape; the engine only
// describes them and the player draws them. Sizes are in reference pixels: the UI canvas is
// 1080 x 1920 and the camera shows 10 world units in height, so 192 pixels make a unit.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

constexpr float kPixelsPerUnit = 192.0f;

enum class SpriteKind { Emoji, Rectangle, RoundedRectangle, Circle, Ellipse, Line, Polygon };

struct Sprite {
  std::string name;
  SpriteKind kind = SpriteKind::Rectangle;
  std::string emoji;            // UTF-8 text of the glyph (kind Emoji)
  Color fill = Color::White();  // shapes: fill colour (alpha 0 for none)
  Color outline = Color::Clear();
  float outlineWidth = 0;       // reference pixels
  float cornerRadius = 0;       // RoundedRectangle, reference pixels
  // Line and Polygon: points in 0..1 of the native size, (0,0) bottom-left.
  std::vector<Vec2> points;
  Vec2 nativeSize{100, 100};    // reference pixels

  static std::shared_ptr<const Sprite> MakeEmoji(std::string glyph, float size = 128, std::string name = {});
  static std::shared_ptr<const Sprite> MakeRect(Vec2 size, Color fill, Color outline = Color::Clear(),
                                                float outlineWidth = 0, std::string name = {});
  static std::shared_ptr<const Sprite> MakeRoundedRect(Vec2 size, float radius, Color fill,
                                                       Color outline = Color::Clear(), float outlineWidth = 0,
                                                       std::string name = {});
  static std::shared_ptr<const Sprite> MakeCircle(float diameter, Color fill, Color outline = Color::Clear(),
                                                  float outlineWidth = 0, std::string name = {});
  static std::shared_ptr<const Sprite> MakeEllipse(Vec2 size, Color fill, std::string name = {});
  static std::shared_ptr<const Sprite> MakeLine(Vec2 size, std::vector<Vec2> points, Color color, float width,
                                                std::string name = {});
  static std::shared_ptr<const Sprite> MakePolygon(Vec2 size, std::vector<Vec2> points, Color fill,
                                                   Color outline = Color::Clear(), float outlineWidth = 0,
                                                   std::string name = {});
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Scrolling texture offset (a material's main texture offset), in texture sizes.
struct Material {
  Vec2 mainTextureOffset{0, 0};
};

}  // namespace eng
