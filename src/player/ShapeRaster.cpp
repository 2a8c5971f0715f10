#include "player/ShapeRaster.h"

#include <algorithm>
#include <cmath>

namespace player {

namespace {

using eng::Vec2;

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0;
  return Vec2::Distance(p, a + ab * t);
}

// One sample row of a polygon: the x of every edge crossing, sorted. A sample is inside
// when an odd number of crossings lie to its right (the even-odd rule), so a row walks its
// samples left to right with one pointer instead of testing every edge for every sample.
struct SampleRow {
  std::vector<float> crossings;
  size_t passed = 0;  // crossings at or left of the last sample asked about

  void Build(const std::vector<Vec2>& poly, float y) {
    crossings.clear();
    passed = 0;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
      if ((poly[i].y > y) != (poly[j].y > y))
        crossings.push_back((poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x);
    std::sort(crossings.begin(), crossings.end());
  }
  // Samples must be asked about from left to right.
  bool Inside(float x) {
    while (passed < crossings.size() && crossings[passed] <= x) ++passed;
    return (crossings.size() - passed) % 2 == 1;
  }
  // True when no edge crosses between samples `from` and `to` (from <= to): all samples there
  // are `inside` alike. Asks about `from` as Inside does.
  bool Alike(float from, float to, bool& inside) {
    inside = Inside(from);
    return passed == crossings.size() || crossings[passed] > to;
  }
};

// Signed distance (negative inside) to a rounded box centred at the origin.
float RoundedBoxDistance(Vec2 p, Vec2 half, float radius) {
  radius = std::min({radius, half.x, half.y});
  Vec2 q{std::fabs(p.x) - half.x + radius, std::fabs(p.y) - half.y + radius};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Approximate signed distance to an ellipse: good near the edge, which is all we need.
float EllipseDistance(Vec2 p, Vec2 half) {
  float k = std::sqrt((p.x * p.x) / (half.x * half.x) + (p.y * p.y) / (half.y * half.y));
  if (k == 0) return -std::min(half.x, half.y);
  Vec2 grad{p.x / (half.x * half.x), p.y / (half.y * half.y)};
  float g = grad.Length();
  return g > 0 ? (k - 1) * k / g : 0;
}

uint32_t Pack(eng::Color c, float coverage) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return byte(c.a * coverage) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// Outline over fill, each with its own coverage, composited "over".
uint32_t Compose(eng::Color fill, float fillCov, eng::Color outline, float outlineCov) {
  float fa = fill.a * fillCov, oa = outline.a * outlineCov;
  float a = oa + fa * (1 - oa);
  if (a <= 0) return 0;
  eng::Color c{(outline.r * oa + fill.r * fa * (1 - oa)) / a, (outline.g * oa + fill.g * fa * (1 - oa)) / a,
               (outline.b * oa + fill.b * fa * (1 - oa)) / a, a};
  return Pack(c, 1);
}

float Coverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

}  // namespace

ShapeSize ShapeRasterSize(const eng::Sprite& s, float ppr) {
  return {std::max(1, static_cast<int>(std::ceil(s.nativeSize.x * ppr))),
          std::max(1, static_cast<int>(std::ceil(s.nativeSize.y * ppr)))};
}

RgbaImage RasteriseShape(const eng::Sprite& s, float ppr) {
  RgbaImage img;
  ShapeSize wh = ShapeRasterSize(s, ppr);
  img.width = wh.width;
  img.height = wh.height;
  img.pixels.resize(static_cast<size_t>(img.width) * static_cast<size_t>(img.height));
  RasteriseShapeInto(s, ppr, img.pixels.data(), img.width);
  return img;
}

void RasteriseShapeInto(const eng::Sprite& s, float ppr, uint32_t* pixels, int pitch) {
  struct Rows {
    uint32_t* pixels;
    int pitch;
    int width, height;
  } img{pixels, pitch, ShapeRasterSize(s, ppr).width, ShapeRasterSize(s, ppr).height};
  auto at = [&img](int x, int y) -> uint32_t& {
    return img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.pitch) + static_cast<size_t>(x)];
  };
  // Clear first: below, pixels that stay clear are not written.
  for (int y = 0; y < img.height; ++y) std::fill_n(&at(0, y), img.width, 0u);
  Vec2 size{static_cast<float>(img.width), static_cast<float>(img.height)};
  Vec2 half = size / 2;
  float outlineW = s.outlineWidth * ppr;
  bool hasOutline = outlineW > 0 && s.outline.a > 0;

  // Shape points in raster pixels, y down (points are given with y up).
  std::vector<Vec2> pts;
  for (auto p : s.points) pts.push_back({p.x * size.x, (1 - p.y) * size.y});

  // Boxes are mostly inside: pixels farther inside than the outline and the smoothed edge
  // reach are all the fill colour, computed once (the same value the distance would give).
  bool box = s.kind == eng::SpriteKind::Rectangle || s.kind == eng::SpriteKind::RoundedRectangle;
  float corner = s.kind == eng::SpriteKind::RoundedRectangle ? std::min({s.cornerRadius * ppr, half.x, half.y}) : 0;
  float margin = (hasOutline ? outlineW : 0) + 1.5f;
  uint32_t inside = Compose(s.fill, 1, s.outline, 0);
  auto deepInside = [&](Vec2 c) {
    float ax = std::fabs(c.x), ay = std::fabs(c.y);
    float reach = std::max(corner, margin);
    return (ax <= half.x - reach && ay <= half.y - margin) || (ay <= half.y - reach && ax <= half.x - margin);
  };

  // Ellipses likewise, and far outside they are clear: only a band around the edge takes
  // the distance. With k the normalised radius (1 on the edge) and m the shorter half axis,
  // the distance is at most (k - 1) m inside and at least (k - 1) m outside, so k below
  // 1 - (outline + 1.5) / m is all fill, and k above 1 + 1.5 / m is clear (the values the
  // distance gives there).
  bool ellipse = s.kind == eng::SpriteKind::Circle || s.kind == eng::SpriteKind::Ellipse;
  float shorter = std::min(half.x, half.y);
  float kIn = shorter > 0 ? 1 - margin / shorter : 0, kOut = shorter > 0 ? 1 + 1.5f / shorter : 0;

  SampleRow rows[3];
  // Polygon edges close enough to outline this row, with the columns they can reach: beyond
  // them an edge is farther than the outline and the smoothed edge, so it colours nothing.
  struct NearEdge {
    Vec2 a, b;
    float fromX, toX;
  };
  std::vector<NearEdge> nearEdges;
  for (int y = 0; y < img.height; ++y) {
    if (s.kind == eng::SpriteKind::Polygon && pts.size() >= 3) {
      for (int sy = 0; sy < 3; ++sy) rows[sy].Build(pts, y + (sy + 0.5f) / 3);
      nearEdges.clear();
      float cy = y + 0.5f, reach = outlineW + 1;
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        if (std::min(pts[i].y, pts[j].y) - reach <= cy && std::max(pts[i].y, pts[j].y) + reach >= cy) {
          // The part of the edge within `reach` of the row, widened by `reach`.
          Vec2 a = pts[j], b = pts[i];
          float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
          if (a.y != b.y) {
            float t0 = (cy - reach - a.y) / (b.y - a.y), t1 = (cy + reach - a.y) / (b.y - a.y);
            if (t0 > t1) std::swap(t0, t1);
            t0 = std::clamp(t0, 0.0f, 1.0f), t1 = std::clamp(t1, 0.0f, 1.0f);
            float xa = a.x + (b.x - a.x) * t0, xb = a.x + (b.x - a.x) * t1;
            x0 = std::min(xa, xb), x1 = std::max(xa, xb);
          }
          nearEdges.push_back({a, b, x0 - reach - 1, x1 + reach + 1});
        }
    }
    // For an ellipse, the row's columns wholly inside (|x| < inX) and wholly outside (|x| > outX).
    float inX = -1, outX = 1e30f;
    if (ellipse && shorter > 0) {
      float ny = (y + 0.5f - half.y) / half.y, ny2 = ny * ny;
      if (kIn > 0 && kIn * kIn > ny2) inX = half.x * std::sqrt(kIn * kIn - ny2);
      outX = kOut * kOut > ny2 ? half.x * std::sqrt(kOut * kOut - ny2) : -1;
    }
    // For a box, the row's run of columns deep inside, filled at once; a column of slack at
    // each end leaves the pixels near the bound to the test below.
    int runFrom = 0, runTo = -1;
    if (box) {
      float ay = std::fabs(y + 0.5f - half.y), reach = std::max(corner, margin), deep = -1;
      if (ay <= half.y - reach) deep = half.x - margin;
      else if (ay <= half.y - margin) deep = half.x - reach;
      if (deep > 0) {
        runFrom = static_cast<int>(std::ceil(half.x - deep - 0.5f)) + 1;
        runTo = static_cast<int>(std::floor(half.x + deep - 0.5f)) - 1;
        runFrom = std::max(runFrom, 0), runTo = std::min(runTo, img.width - 1);
        if (runFrom <= runTo)
          std::fill_n(&at(runFrom, y), runTo - runFrom + 1, inside);
      }
    }
    // For an ellipse likewise, and the columns wholly outside on either side are not visited:
    // only the band around the edge is (a pixel of slack past each bound, as below).
    int xFrom = 0, xTo = img.width;
    if (s.kind == eng::SpriteKind::Polygon && pts.size() >= 3) {
      // Samples left of a row's first crossing or right of its last are outside (a closed
      // polygon crosses a row an even number of times), and the outline lies inside the fill:
      // those pixels stay clear. A row no edge crosses is clear all along (a road's dashes).
      float lo = 1e30f, hi = -1e30f;
      for (const SampleRow& r : rows)
        if (!r.crossings.empty()) lo = std::min(lo, r.crossings.front()), hi = std::max(hi, r.crossings.back());
      if (lo > hi) continue;
      xFrom = std::clamp(static_cast<int>(std::floor(lo)) - 1, 0, img.width);
      xTo = std::clamp(static_cast<int>(std::ceil(hi)) + 2, 0, img.width);
    }
    if (ellipse && shorter > 0) {
      if (inX > 2) {
        runFrom = std::max(static_cast<int>(std::ceil(half.x - (inX - 1) - 0.5f)) + 1, 0);
        runTo = std::min(static_cast<int>(std::floor(half.x + (inX - 1) - 0.5f)) - 1, img.width - 1);
        if (runFrom <= runTo) std::fill_n(&at(runFrom, y), runTo - runFrom + 1, inside);
      }
      float reach = std::max(outX, 0.0f) + 1;
      xFrom = std::max(static_cast<int>(std::floor(half.x - reach - 0.5f)) - 1, 0);
      xTo = std::min(static_cast<int>(std::ceil(half.x + reach - 0.5f)) + 2, img.width);
    }
    for (int x = xFrom; x < xTo; ++x) {
      if (x == runFrom && runFrom <= runTo) {
        x = runTo;
        continue;
      }
      Vec2 p{x + 0.5f, y + 0.5f};
      Vec2 c = p - half;
      if (ellipse) {
        float ax = std::fabs(c.x);
        // A pixel of slack on each side of both bounds: near them the distance decides.
        if (ax > outX + 1) continue;  // clear, as the pixels start
        if (ax < inX - 1) {
          at(x, y) = inside;
          continue;
        }
      }
      if (box && deepInside(c)) {
        at(x, y) = inside;
        continue;
      }
      float fillCov = 0, outlineCov = 0;
      switch (s.kind) {
        case eng::SpriteKind::Rectangle:
        case eng::SpriteKind::RoundedRectangle:
        case eng::SpriteKind::Circle:
        case eng::SpriteKind::Ellipse: {
          float d = 0;
          if (s.kind == eng::SpriteKind::Rectangle) d = RoundedBoxDistance(c, half, 0);
          else if (s.kind == eng::SpriteKind::RoundedRectangle) d = RoundedBoxDistance(c, half, s.cornerRadius * ppr);
          else d = EllipseDistance(c, half);
          fillCov = Coverage(d);
          if (hasOutline) outlineCov = std::min(fillCov, Coverage(-(d + outlineW)));
          break;
        }
        case eng::SpriteKind::Line: {
          float d = 1e9f;
          for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, DistanceToSegment(p, pts[i - 1], pts[i]));
          float w = std::max(1.0f, (s.outlineWidth > 0 ? s.outlineWidth : 4) * ppr);
          fillCov = Coverage(d - w / 2);
          break;
        }
        case eng::SpriteKind::Polygon: {
          if (pts.size() < 3) break;
          // 3 x 3 samples per pixel for the fill edge; exact distance for the outline.
          int in = 0;
          for (int sy = 0; sy < 3; ++sy) {
            // Mostly no edge passes between a row's three samples: count them at once.
            bool allIn = false;
            if (rows[sy].Alike(x + 0.5f / 3, x + 2.5f / 3, allIn)) {
              in += allIn ? 3 : 0;
              continue;
            }
            for (int sx = 0; sx < 3; ++sx) in += rows[sy].Inside(x + (sx + 0.5f) / 3) ? 1 : 0;
          }
          fillCov = static_cast<float>(in) / 9;
          if (hasOutline && fillCov > 0) {
            // Edges farther than the outline reach cannot colour this pixel.
            float d = 1e9f;
            for (const NearEdge& e : nearEdges)
              if (p.x >= e.fromX && p.x <= e.toX) d = std::min(d, DistanceToSegment(p, e.a, e.b));
            outlineCov = std::min(fillCov, Coverage(d - outlineW));
          }
          break;
        }
        case eng::SpriteKind::Emoji:
          break;
      }
      eng::Color fill = s.kind == eng::SpriteKind::Line ? s.outline : s.fill;
      uint32_t& out = at(x, y);
      // Wholly outside or wholly fill (most pixels): the colours composed once above.
      if (outlineCov <= 0 && (fillCov <= 0 || (fillCov >= 1 && s.kind != eng::SpriteKind::Line))) {
        if (fillCov > 0) out = inside;
        continue;
      }
      out = Compose(fill, fillCov, s.outline, outlineCov);
    }
  }
}

}  // namespace player
