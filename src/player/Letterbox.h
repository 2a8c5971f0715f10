#pragma once
// Fits the 1080 x 1920 logical canvas into the window's drawable area with bars on the
// sides or at the top and bottom, and maps pointer positions between the spaces. Pure
// arithmetic, so it is tested without a window.
#include <optional>

#include "engine/core/Math.h"

namespace player {

inline constexpr float kLogicalWidth = 1080.0f;
inline constexpr float kLogicalHeight = 1920.0f;

struct Letterbox {
  float scale = 1;    // drawable pixels per logical pixel
  float offsetX = 0;  // left bar width, drawable pixels
  float offsetY = 0;  // top bar height, drawable pixels

  // The largest centred 9:16 area that fits the drawable size.
  static Letterbox Fit(eng::Vec2 drawableSize, eng::Vec2 logicalSize = {kLogicalWidth, kLogicalHeight});

  // Logical pixel (origin top-left) to drawable pixel.
  eng::Vec2 ToDrawable(eng::Vec2 logical) const { return {offsetX + logical.x * scale, offsetY + logical.y * scale}; }
};

// A window point (SDL window coordinates, origin top-left) to a logical pixel (origin
// top-left), through the high-DPI drawable size. Points in the bars give nothing.
std::optional<eng::Vec2> WindowToLogical(eng::Vec2 windowPoint, eng::Vec2 windowSize, eng::Vec2 drawableSize,
                                         eng::Vec2 logicalSize = {kLogicalWidth, kLogicalHeight});

// A logical pixel (origin top-left) to the engine's screen pixels (origin bottom-left).
inline eng::Vec2 LogicalToEngineScreen(eng::Vec2 logical, float logicalHeight = kLogicalHeight) {
  return {logical.x, logicalHeight - logical.y};
}

}  // namespace player
