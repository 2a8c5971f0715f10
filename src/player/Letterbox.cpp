/*
 * Computes the centred fit of the logical area in the drawable and inverts it to turn window
 * points into logical ones.
 */
#include "player/Letterbox.h"

#include <algorithm>

namespace player {

Letterbox Letterbox::Fit(eng::Vec2 drawableSize, eng::Vec2 logicalSize) {
  Letterbox box;
  if (drawableSize.x <= 0 || drawableSize.y <= 0) return box;
  // The tighter axis sets the scale: a 1920 x 1080 drawable gives min(1.78, 0.5625) = 0.5625, a
  // 607.5 pixel wide canvas and side bars of 656.25.
  box.scale = std::min(drawableSize.x / logicalSize.x, drawableSize.y / logicalSize.y);
  box.offsetX = (drawableSize.x - logicalSize.x * box.scale) / 2;
  box.offsetY = (drawableSize.y - logicalSize.y * box.scale) / 2;
  return box;
}

std::optional<eng::Vec2> WindowToLogical(eng::Vec2 windowPoint, eng::Vec2 windowSize, eng::Vec2 drawableSize,
                                         eng::Vec2 logicalSize) {
  if (windowSize.x <= 0 || windowSize.y <= 0) return std::nullopt;
  // High-DPI: the drawable may have more pixels than the window has points.
  eng::Vec2 drawable{windowPoint.x * drawableSize.x / windowSize.x, windowPoint.y * drawableSize.y / windowSize.y};
  Letterbox box = Letterbox::Fit(drawableSize, logicalSize);
  eng::Vec2 logical{(drawable.x - box.offsetX) / box.scale, (drawable.y - box.offsetY) / box.scale};
  // The far edges count as inside, so y = 1920 is accepted on the plain canvas.
  if (logical.x < 0 || logical.y < 0 || logical.x > logicalSize.x || logical.y > logicalSize.y) return std::nullopt;
  return logical;
}

}  // namespace player
