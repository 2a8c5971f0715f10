#pragma once
// Rasterises a drawn-shape sprite (rectangle, rounded rectangle, circle, ellipse, line,
// polygon; fill and inner outline) into RGBA pixels with smooth edges. Done once per
// sprite and size; the result becomes a texture.
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"

namespace player {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, straight alpha
};

struct ShapeSize {
  int width = 0, height = 0;
};

// `pixelsPerReference`: raster pixels per reference pixel of the sprite's native size.
RgbaImage RasteriseShape(const eng::Sprite& sprite, float pixelsPerReference);
// The size RasteriseShape gives.
ShapeSize ShapeRasterSize(const eng::Sprite& sprite, float pixelsPerReference);
// The same into `pixels` (rows `pitch` pixels apart, ShapeRasterSize of them), as into a
// texture's own pixels without a buffer between.
void RasteriseShapeInto(const eng::Sprite& sprite, float pixelsPerReference, uint32_t* pixels, int pitch);

}  // namespace player
