#include "player/PainterPixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace player {

namespace {

bool Writable(const SDL_Surface* s) {
  return s && s->pixels && s->format &&
         (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888);
}

// Both pairs of channels of two pixels mixed, `f` of 0..256 towards `b`.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t rb = (((a & 0xff00ff) * (256 - f) + (b & 0xff00ff) * f) >> 8) & 0xff00ff;
  uint32_t ag = (((a >> 8) & 0xff00ff) * (256 - f) + ((b >> 8) & 0xff00ff) * f) & 0xff00ff00;
  return rb | ag;
}

// `s` (straight alpha `sa`, 1..255) over `d`; the alpha channel as SDL blends it
// (sa + da * (1 - sa)) when the target keeps one.
inline uint32_t Blend(uint32_t s, uint32_t sa, uint32_t d, bool withAlpha) {
  uint32_t a = sa + (sa >> 7);  // 0..256
  uint32_t rb = (((s & 0xff00ff) * a + (d & 0xff00ff) * (256 - a)) >> 8) & 0xff00ff;
  uint32_t g = (((s & 0xff00) * a + (d & 0xff00) * (256 - a)) >> 8) & 0xff00;
  uint32_t da = d >> 24;
  uint32_t outA = withAlpha ? sa + (da * (255 - sa) + 127) / 255 : da;
  return outA << 24 | rb | g;
}

// One row of a copy: target pixels xa..xb, source position (u, v) in 16.16 texels (less half
// a texel) at xa, and its step per pixel.
struct Span {
  uint32_t* row;
  int xa, xb;
  int32_t u, v, du, dv;
};

struct Shade {
  SDL_Color mod;
  bool tinted;
  bool withAlpha;
  bool replace;
};

// One pixel of colour `c` (its alpha ignored) at alpha `sa` (1..255) onto `at`, as `shade` says.
inline void Put(uint32_t& at, uint32_t c, uint32_t sa, const Shade& shade) {
  if (shade.tinted) {
    uint32_t r = ((c >> 16) & 0xff) * shade.mod.r / 255, g = ((c >> 8) & 0xff) * shade.mod.g / 255,
             b = (c & 0xff) * shade.mod.b / 255;
    c = r << 16 | g << 8 | b;
  }
  if (shade.replace) at = sa << 24 | (c & 0xffffff);
  else at = sa == 255 ? (0xff000000u | (c & 0xffffff)) : Blend(c, sa, at, shade.withAlpha);
}

// The end of the run of opaque texels from `x` (at most `n`), four at a time where it can.
inline int OpaqueRunEnd(const uint32_t* texels, int x, int n) {
  while (x + 4 <= n && ((texels[x] & texels[x + 1] & texels[x + 2] & texels[x + 3]) >> 24) == 0xff) x += 4;
  while (x < n && (texels[x] >> 24) == 0xff) ++x;
  return x;
}

// A row of texels as they are onto target pixels `row[0..n)`: a copy at its own size.
void StraightSpan(uint32_t* row, const uint32_t* texels, int n, const Shade& shade) {
  const uint32_t alphaMod = shade.mod.a;
  if (!shade.tinted && alphaMod == 255) {
    // Neither tinted nor faded: runs of opaque texels are the pixels themselves (the inside
    // of a panel, most of a picture), copied as a block; clear ones are skipped.
    for (int x = 0; x < n;) {
      int end = OpaqueRunEnd(texels, x, n);
      if (end > x) {
        std::memcpy(row + x, texels + x, static_cast<size_t>(end - x) * sizeof(uint32_t));
        x = end;
        continue;
      }
      const uint32_t c = texels[x];
      if (c >> 24) Put(row[x], c, c >> 24, shade);
      ++x;
    }
    return;
  }
  // Tinted or faded: a texel like the one before (the inside of a panel) is shaded as it was.
  Shade untinted = shade;
  untinted.tinted = false;
  uint32_t last = 0, lastShaded = 0, lastAlpha = 0;
  for (int x = 0; x < n; ++x) {
    const uint32_t c = texels[x];
    if ((c >> 24) == 0) continue;  // the clear margins around emoji and shapes
    if (c != last) {
      last = c;
      lastAlpha = c >> 24;
      if (alphaMod != 255) lastAlpha = (lastAlpha * alphaMod + 127) / 255;
      lastShaded = c & 0xffffff;
      if (shade.tinted) {
        uint32_t r = ((c >> 16) & 0xff) * shade.mod.r / 255, g = ((c >> 8) & 0xff) * shade.mod.g / 255,
                 b = (c & 0xff) * shade.mod.b / 255;
        lastShaded = r << 16 | g << 8 | b;
      }
    }
    if (lastAlpha == 0) continue;
    if (lastAlpha == 255) {
      // A run of it, opaque: one colour to fill with.
      int end = x + 1;
      while (end < n && texels[end] == c) ++end;
      std::fill(row + x, row + end, 0xff000000u | lastShaded);
      x = end - 1;
      continue;
    }
    Put(row[x], lastShaded, lastAlpha, untinted);
  }
}

void CopySpan(const Span& s, const uint8_t* texels, int pitch, const Shade& shade, int fx0, int fx1, int fy0, int fy1) {
  int32_t u = s.u, v = s.v;
  const uint32_t alphaMod = shade.mod.a;
  const unsigned spanX = static_cast<unsigned>(fx1 - fx0), spanY = static_cast<unsigned>(fy1 - fy0);
  for (int x = s.xa; x <= s.xb; ++x, u += s.du, v += s.dv) {
    int iu = u >> 16, iv = v >> 16;
    const uint32_t fu = static_cast<uint32_t>(u >> 8) & 0xff, fv = static_cast<uint32_t>(v >> 8) & 0xff;
    int u1 = iu + 1, v1 = iv + 1;
    // At the picture's edge the edge texels repeat; inside (nearly always) no clamping.
    if (static_cast<unsigned>(iu - fx0) >= spanX || static_cast<unsigned>(iv - fy0) >= spanY) {
      iu = std::clamp(iu, fx0, fx1), u1 = std::clamp(u1, fx0, fx1);
      iv = std::clamp(iv, fy0, fy1), v1 = std::clamp(v1, fy0, fy1);
    }
    const uint32_t* r0 = reinterpret_cast<const uint32_t*>(texels + iv * pitch);
    const uint32_t* r1 = reinterpret_cast<const uint32_t*>(texels + v1 * pitch);
    const uint32_t a00 = r0[iu], a10 = r0[u1], a01 = r1[iu], a11 = r1[u1];
    // All four clear: nothing to draw (the margins around emoji and shapes).
    if (((a00 | a10 | a01 | a11) >> 24) == 0) continue;
    // All four alike (the inside of a shape): nothing to mix.
    uint32_t c = (a00 == a10 && a00 == a01 && a00 == a11) ? a00 : Lerp(Lerp(a00, a10, fu), Lerp(a01, a11, fu), fv);
    uint32_t sa = c >> 24;
    if (alphaMod != 255) sa = (sa * alphaMod + 127) / 255;
    if (sa == 0) continue;
    Put(s.row[x], c, sa, shade);
  }
}

bool Integral(float v) { return v == std::floor(v) && std::fabs(v) < 1e8f; }

}  // namespace

bool AffineCopy(SDL_Surface* target, const SDL_Rect& clip, const Texels& src, const AffinePlacement& p,
                SDL_Color mod, CopyMode mode) {
  if (!Writable(target) || !src.pixels) return false;
  const SDL_Rect& from = p.from;
  if (from.w <= 0 || from.h <= 0 || from.x < 0 || from.y < 0 || from.x + from.w > src.w || from.y + from.h > src.h)
    return false;
  const float w = p.dst.w, h = p.dst.h;
  if (!(w > 0 && h > 0)) return true;
  const bool withAlpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
  const Shade shade{mod, mod.r != 255 || mod.g != 255 || mod.b != 255, withAlpha, mode == CopyMode::Replace};
  if (p.angle == 0 && p.flip == 0 && w == static_cast<float>(from.w) && h == static_cast<float>(from.h) &&
      Integral(p.dst.x) && Integral(p.dst.y)) {
    // At its own size on whole pixels: every pixel centre falls on a texel centre.
    SDL_Rect placed{static_cast<int>(p.dst.x), static_cast<int>(p.dst.y), from.w, from.h};
    SDL_Rect bounds{0, 0, target->w, target->h}, area, drawn;
    if (!SDL_IntersectRect(&clip, &bounds, &area) || !SDL_IntersectRect(&placed, &area, &drawn)) return true;
    const auto* texels = static_cast<const uint8_t*>(src.pixels);
    for (int y = drawn.y; y < drawn.y + drawn.h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch) + drawn.x;
      const auto* from_row =
          reinterpret_cast<const uint32_t*>(texels + (from.y + y - placed.y) * src.pitch) + from.x + drawn.x - placed.x;
      StraightSpan(row, from_row, drawn.w, shade);
    }
    return true;
  }
  const double rad = p.angle * 3.14159265358979323846 / 180;
  const double cs = std::cos(rad), sn = std::sin(rad);
  const double cx = p.dst.x + w / 2.0, cy = p.dst.y + h / 2.0;

  // The four corners, for the rows and columns to look at.
  double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
  for (double ux : {-w / 2.0, w / 2.0})
    for (double uy : {-h / 2.0, h / 2.0}) {
      double x = cx + ux * cs - uy * sn, y = cy + ux * sn + uy * cs;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  SDL_Rect bounds{0, 0, target->w, target->h}, area;
  if (!SDL_IntersectRect(&clip, &bounds, &area)) return true;
  int x0 = std::max(area.x, static_cast<int>(std::floor(minX))), x1 = std::min(area.x + area.w, static_cast<int>(std::ceil(maxX)));
  int y0 = std::max(area.y, static_cast<int>(std::floor(minY))), y1 = std::min(area.y + area.h, static_cast<int>(std::ceil(maxY)));
  if (x0 >= x1 || y0 >= y1) return true;
  // The picture's own columns, whatever the clip (far off ones cut short).
  constexpr double kFar = 1 << 24;
  const int px0 = static_cast<int>(std::floor(std::max(minX, -kFar))), px1 = static_cast<int>(std::ceil(std::min(maxX, kFar)));

  // A target point (px, py) maps back to the placed rectangle's own (lx, ly), 0..w x 0..h:
  // turned back about the centre, then mirrored. Each is linear in px along a row.
  const bool flipX = (p.flip & SDL_FLIP_HORIZONTAL) != 0, flipY = (p.flip & SDL_FLIP_VERTICAL) != 0;
  // Source texels per placed pixel, and texel positions of the local origin.
  const double kx = from.w / static_cast<double>(w), ky = from.h / static_cast<double>(h);
  // Texel x = ox + dxdx * px + dxdy * py (likewise y), mirrored along the axis flipped.
  const double sxx = (flipX ? -1 : 1) * kx, syy = (flipY ? -1 : 1) * ky;
  // local lx = (px - cx) * cs + (py - cy) * sn + w / 2;  ly = -(px - cx) * sn + (py - cy) * cs + h / 2
  const double lxdx = cs, lxdy = sn, lydx = -sn, lydy = cs;
  const uint8_t* texels = static_cast<const uint8_t*>(src.pixels);
  const int fx0 = from.x, fx1 = from.x + from.w - 1, fy0 = from.y, fy1 = from.y + from.h - 1;
  constexpr double kOne = 65536.0;

  for (int y = y0; y < y1; ++y) {
    const double py = y + 0.5;
    // lx, ly at px = 0 of this row, and per pixel.
    const double lx0 = (0 - cx) * lxdx + (py - cy) * lxdy + w / 2.0, ly0 = (0 - cx) * lydx + (py - cy) * lydy + h / 2.0;
    // The px where 0 <= lx < w and 0 <= ly < h along the row: the whole row of the picture,
    // clipped after, so that its texel steps start from its own first pixel and a pixel comes
    // out the same however much of the row the clip keeps (a redraw region draws it again).
    double lo = px0 + 0.5, hi = px1 - 0.5;
    auto within = [&](double v0, double dv, double size) {
      if (std::fabs(dv) < 1e-12) {
        if (v0 < 0 || v0 >= size) hi = lo - 1;
        return;
      }
      double a = (0 - v0) / dv, b = (size - v0) / dv;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a), hi = std::min(hi, b);
    };
    within(lx0, lxdx, w);
    within(ly0, lydx, h);
    if (hi < lo) continue;
    int xs = static_cast<int>(std::ceil(lo - 0.5)), xe = static_cast<int>(std::floor(hi - 0.5));
    // Pixel centres exactly on the far edge are outside.
    while (xs <= xe) {
      double lx = lx0 + (xs + 0.5) * lxdx, ly = ly0 + (xs + 0.5) * lydx;
      if (lx >= 0 && lx < w && ly >= 0 && ly < h) break;
      ++xs;
    }
    while (xe >= xs) {
      double lx = lx0 + (xe + 0.5) * lxdx, ly = ly0 + (xe + 0.5) * lydx;
      if (lx >= 0 && lx < w && ly >= 0 && ly < h) break;
      --xe;
    }
    const int xa = std::max(xs, x0), xb = std::min(xe, x1 - 1);
    if (xa > xb) continue;
    // Texel coordinates (less half a texel: texel centres) in 16.16, at xa and per pixel.
    auto texel = [&](double lx, double ly, double& tx, double& ty) {
      tx = (flipX ? from.x + from.w - lx * kx : from.x + lx * kx) - 0.5;
      ty = (flipY ? from.y + from.h - ly * ky : from.y + ly * ky) - 0.5;
    };
    double tx, ty;
    texel(lx0 + (xs + 0.5) * lxdx, ly0 + (xs + 0.5) * lydx, tx, ty);
    const int64_t du = static_cast<int64_t>(std::llround(lxdx * sxx * kOne)), dv = static_cast<int64_t>(std::llround(lydx * syy * kOne));
    const int64_t u = static_cast<int64_t>(std::floor(tx * kOne)) + (xa - xs) * du,
                  v = static_cast<int64_t>(std::floor(ty * kOne)) + (xa - xs) * dv;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch);
    Span span{row, xa, xb, static_cast<int32_t>(u), static_cast<int32_t>(v), static_cast<int32_t>(du), static_cast<int32_t>(dv)};
    CopySpan(span, texels, src.pitch, shade, fx0, fx1, fy0, fy1);
  }
  return true;
}

bool BlendFillOn(SDL_Surface* target, const SDL_Rect& want, SDL_Color c) {
  if (!Writable(target)) return false;
  SDL_Rect bounds{0, 0, target->w, target->h}, area;
  if (c.a == 0 || !SDL_IntersectRect(&want, &bounds, &area)) return true;
  const bool withAlpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "the bytes of a pixel are taken blue first");
  // Per byte (blue, green, red, alpha in memory): kept * byte / 255 + added, where x / 255 is
  // (x + (x >> 8) + 1) >> 8, exact for every x up to 255 * 255. On a target without alpha
  // SDL writes its unused byte as zero, and so does this.
  const unsigned a = c.a, inva = 255 - a;
  const unsigned keepB = inva, keepG = inva, keepR = inva, keepA = withAlpha ? inva : 0;
  const unsigned addB = c.b * a / 255, addG = c.g * a / 255, addR = c.r * a / 255, addA = withAlpha ? a : 0;
  auto mix = [](unsigned byte, unsigned keep, unsigned add) {
    unsigned x = byte * keep;
    return static_cast<uint8_t>(((x + (x >> 8) + 1) >> 8) + add);
  };
  for (int y = area.y; y < area.y + area.h; ++y) {
    uint8_t* p = static_cast<uint8_t*>(target->pixels) + y * target->pitch + area.x * 4;
    const int bytes = area.w * 4;
    for (int i = 0; i < bytes; i += 4) {
      p[i] = mix(p[i], keepB, addB);
      p[i + 1] = mix(p[i + 1], keepG, addG);
      p[i + 2] = mix(p[i + 2], keepR, addR);
      p[i + 3] = mix(p[i + 3], keepA, addA);
    }
  }
  return true;
}

bool FillConvexOn(SDL_Surface* target, const SDL_Rect& clip, const eng::Vec2* points, size_t count, SDL_Color c) {
  if (!Writable(target) || count < 3) return false;
  if (c.a == 0) return true;
  const bool withAlpha = target->format->format == SDL_PIXELFORMAT_ARGB8888;
  // Where in a pixel the polygon is sampled: at its bottom-right corner, which takes the
  // pixels SDL's software triangles take (they reach half a pixel further up and left than a
  // sample at the centre would), so the edges land where they did.
  constexpr float kAtX = 1.0f, kAtY = 1.0f;
  float minY = points[0].y, maxY = points[0].y;
  for (size_t i = 1; i < count; ++i) minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
  SDL_Rect bounds{0, 0, target->w, target->h}, area;
  if (!SDL_IntersectRect(&clip, &bounds, &area)) return true;
  int y0 = std::max(area.y, static_cast<int>(std::ceil(minY - kAtY))), y1 = std::min(area.y + area.h, static_cast<int>(std::ceil(maxY - kAtY)));
  const uint32_t colour = static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
  for (int y = y0; y < y1; ++y) {
    const float py = y + kAtY;
    // The row's span: where the edges crossing it cross (a convex polygon has one span).
    float left = 1e30f, right = -1e30f;
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
      const eng::Vec2 a = points[j], b = points[i];
      if ((a.y > py) == (b.y > py)) continue;
      float x = a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y);
      left = std::min(left, x), right = std::max(right, x);
    }
    if (left > right) continue;
    int xa = std::max(area.x, static_cast<int>(std::ceil(left - kAtX)));
    int xb = std::min(area.x + area.w, static_cast<int>(std::ceil(right - kAtX)));
    // A row whose span lies wholly left or right of the clip has nothing to fill.
    if (xa >= xb) continue;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch);
    if (c.a == 255) {
      std::fill(row + std::max(xa, 0), row + std::max(xb, 0), 0xff000000u | colour);
    } else {
      for (int x = xa; x < xb; ++x) row[x] = Blend(colour, c.a, row[x], withAlpha);
    }
  }
  return true;
}

}  // namespace player
