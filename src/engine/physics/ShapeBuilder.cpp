/*
 * Turns point lists into convex Box2D polygons with no skin, appended to the caller's list. Convex
 * outlines go through a hull that cleans up the points and are split into a fan when they have too
 * many vertices. Concave ones are cut into triangles, each of which takes the same hull path, and
 * a cut that gets stuck falls back to the hull of the whole outline. The helpers share one
 * convention: counter-clockwise is positive.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

namespace eng::physics_detail {

namespace {

// Positive when the path o, a, b turns left, zero when it is straight: (0,0), (1,0), (1,1) gives
// 1.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Shoelace sum, positive for counter-clockwise rings. The unit square adds up to 2 and returns 1.
float SignedArea(const std::vector<b2Vec2>& p) {
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const b2Vec2& u = p[i];
    const b2Vec2& v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

// Fills a Box2D polygon from a counter-clockwise convex ring of 3..8 distinct vertices.
// The skin radius is zero so overlaps are exact, not 1 cm generous.
b2PolygonShape FromRing(const b2Vec2* ring, int count) {
  b2PolygonShape s;
  s.m_count = count;
  b2Vec2 c(0, 0);
  for (int i = 0; i < count; ++i) {
    s.m_vertices[i] = ring[i];
    b2Vec2 e = ring[(i + 1) % count] - ring[i];
    // The edge turned clockwise, which points outward only on a counter-clockwise ring: a bottom
    // edge (1, 0) gets the normal (0, -1).
    b2Vec2 n(e.y, -e.x);
    n.Normalize();
    s.m_normals[i] = n;
    c += ring[i];
  }
  s.m_centroid = (1.0f / static_cast<float>(count)) * c;
  s.m_radius = 0;
  return s;
}

// Andrew's monotone chain; drops collinear and repeated points. Counter-clockwise.
std::vector<b2Vec2> Hull(std::vector<b2Vec2> pts) {
  std::sort(pts.begin(), pts.end(), [](b2Vec2 a, b2Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  pts.erase(std::unique(pts.begin(), pts.end(),
                        [](b2Vec2 a, b2Vec2 b) { return std::fabs(a.x - b.x) <= kMinExtent && std::fabs(a.y - b.y) <= kMinExtent; }),
            pts.end());
  // Checked before the chains are built, as the second loop starts from pts.size() - 1.
  if (pts.size() < 3) return {};
  std::vector<b2Vec2> h(pts.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // The first pass built the lower chain from left to right; this one goes back along the top. The
  // bound t keeps it from popping points of the lower chain.
  for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && Cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // The way back ends on the starting point, so the last entry repeats the first and is cut off.
  h.resize(k > 0 ? k - 1 : 0);
  return h;
}

bool HasArea(const std::vector<b2Vec2>& ring) {
  if (ring.size() < 3) return false;
  // Area over the longest side is the ring's thickness; a sliver thinner than kMinExtent is flat.
  float longest = 0;
  for (size_t i = 0; i < ring.size(); ++i) longest = std::max(longest, b2Distance(ring[i], ring[(i + 1) % ring.size()]));
  // A strip 10 long and 1e-7 thick has an area of 1e-6, which over 10 gives 1e-7 and counts as
  // flat.
  return longest > kMinExtent && std::fabs(SignedArea(ring)) / longest > kMinExtent;
}

bool PointInTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  // Expects a counter-clockwise triangle. Points on an edge count as inside, so an ear touched by
  // another vertex is refused.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

bool AppendConvex(const std::vector<b2Vec2>& points, std::vector<b2PolygonShape>& out) {
  std::vector<b2Vec2> ring = Hull(points);
  if (!HasArea(ring)) return false;
  const int n = static_cast<int>(ring.size());
  if (n <= b2_maxPolygonVertices) {
    out.push_back(FromRing(ring.data(), n));
    return true;
  }
  // A fan of convex slices around vertex 0, each at most b2_maxPolygonVertices wide.
  for (int start = 1; start < n - 1; start += b2_maxPolygonVertices - 2) {
    // With a limit of 8 and a ring of 10, the slices are 0, 1..7 and 0, 7, 8, 9. The step is two
    // less than the limit because neighbouring slices share vertex 0 and one more.
    b2Vec2 slice[b2_maxPolygonVertices];
    int count = 0;
    slice[count++] = ring[0];
    for (int i = start; i < n && count < b2_maxPolygonVertices; ++i) slice[count++] = ring[static_cast<size_t>(i)];
    if (count >= 3) out.push_back(FromRing(slice, count));
  }
  return true;
}

bool AppendPolygon(std::vector<b2Vec2> pts, std::vector<b2PolygonShape>& out) {
  // Drop repeated neighbours (including a closing point equal to the first).
  std::vector<b2Vec2> ring;
  for (const b2Vec2& p : pts)
    if (ring.empty() || b2Distance(ring.back(), p) > kMinExtent) ring.push_back(p);
  while (ring.size() > 1 && b2Distance(ring.front(), ring.back()) <= kMinExtent) ring.pop_back();
  if (ring.size() < 3) return false;
  // The convexity and ear tests below read a left turn as convex, so a clockwise outline is turned
  // round first.
  if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());

  bool convex = true;
  for (size_t i = 0, n = ring.size(); i < n && convex; ++i)
    convex = Cross(ring[i], ring[(i + 1) % n], ring[(i + 2) % n]) >= 0;
  if (convex) return AppendConvex(ring, out);

  // Ear clipping: O(n^3) at worst, fine for hand-made outlines.
  std::vector<b2PolygonShape> pieces;
  std::vector<b2Vec2> left = ring;
  while (left.size() > 3) {
    const size_t n = left.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      b2Vec2 a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        // The ear's own corners lie on its border and would always count as inside.
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        empty = !PointInTriangle(left[j], a, b, c);
      }
      if (!empty) continue;
      // The result is ignored on purpose: a triangle too thin to become a piece is still clipped,
      // so the loop keeps shrinking the ring.
      AppendConvex({a, b, c}, pieces);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // Triangles cut so far sit in the local list and are dropped with it, so out receives the hull
    // alone and no half-finished cut.
    if (!clipped) return AppendConvex(ring, out);  // crossing outline: use its hull
  }
  AppendConvex(left, pieces);
  if (pieces.empty()) return false;
  out.insert(out.end(), pieces.begin(), pieces.end());
  return true;
}

bool AppendBox(float hx, float hy, b2Vec2 center, std::vector<b2PolygonShape>& out) {
  hx = std::fabs(hx);
  hy = std::fabs(hy);
  // The negated comparison also refuses NaN; infinite sizes pass it and are caught by the finite
  // checks.
  if (!(hx > kMinExtent && hy > kMinExtent) || !std::isfinite(hx) || !std::isfinite(hy)) return false;
  b2PolygonShape s;
  s.SetAsBox(hx, hy, center, 0);
  // SetAsBox sets Box2D's default skin; zero makes boxes as exact as the rings from FromRing.
  s.m_radius = 0;
  out.push_back(s);
  return true;
}

}  // namespace eng::physics_detail
