#pragma once
// The painter's own pixel loops, for the software renderer's window pixels: SDL's software
// renderer scales and turns a picture in three passes (copy, scale, rotate, then blend), and
// fills a polygon's triangles over each one's whole bounding box; these do the same in one
// pass over the pixels covered, with SDL's arithmetic where it has one.
#include <SDL.h>

#include <cstddef>

#include "engine/core/Math.h"

namespace player {

// Where a picture lands: the source rectangle `from` of `src` onto the rectangle `dst`
// (drawable pixels), mirrored by `flip` (SDL_RendererFlip bits) and then turned by `angle`
// degrees clockwise about the rectangle's centre, as SDL_RenderCopyExF places it.
struct AffinePlacement {
  SDL_Rect from;
  SDL_FRect dst;
  double angle = 0;
  int flip = 0;
};

// A picture's pixels as the painter reads them: straight-alpha ARGB8888 rows `pitch` bytes apart.
struct Texels {
  const void* pixels = nullptr;
  int pitch = 0;
  int w = 0, h = 0;
};

// How a copied pixel meets the target's: blended over it (SDL_BLENDMODE_BLEND), or put in
// its place, straight alpha and all (a picture made in a pose on a clear texture).
enum class CopyMode { Blend, Replace };

// Draws `src` onto `target` (ARGB8888 or RGB888) inside `clip`, sampled bilinearly (the edge
// texels of `from` repeat), modulated by `mod` (colour and alpha) and met as `mode` says. A
// target pixel is drawn when its centre lies in the placed rectangle. A copy at its own size
// on whole pixels, neither turned nor mirrored, takes texels as they are (what the sampling
// gives there) in a plain loop. False when the formats do not apply (nothing drawn).
bool AffineCopy(SDL_Surface* target, const SDL_Rect& clip, const Texels& src, const AffinePlacement& placement,
                SDL_Color mod, CopyMode mode = CopyMode::Blend);

// Blends `color` over the pixels of `area` (inside `target`, ARGB8888 or RGB888) with SDL's
// own arithmetic for a blended rectangle fill (dst * (255 - a) / 255 + src * a / 255 per
// channel, integer, alpha too where the target keeps one), so the pixels are SDL's, in a loop
// the compiler vectorises. False when the format does not apply.
bool BlendFillOn(SDL_Surface* target, const SDL_Rect& area, SDL_Color color);

// Fills the convex polygon `points` (drawable pixels, either winding) in `color` on
// `target` inside `clip`: the pixels whose centres lie inside, blended as
// SDL_BLENDMODE_BLEND unless the colour is opaque. False when the format does not apply.
bool FillConvexOn(SDL_Surface* target, const SDL_Rect& clip, const eng::Vec2* points, size_t count, SDL_Color color);

}  // namespace player
