#pragma once
// Turns outlines into Box2D convex pieces without ever handing Box2D a degenerate polygon
// (its hull code asserts on those): tiny, flat or empty outlines produce no piece at all.
#include <box2d/box2d.h>

#include <vector>

namespace eng::physics_detail {

// Below this many world units a side counts as zero.
constexpr float kMinExtent = 1e-6f;

// The convex hull of `points` as pieces of at most b2_maxPolygonVertices vertices.
// False (and nothing added) when the hull has no area.
bool AppendConvex(const std::vector<b2Vec2>& points, std::vector<b2PolygonShape>& out);

// A simple polygon, convex or not, in either winding. Concave outlines are cut into
// triangles; a self-crossing outline falls back to its hull.
bool AppendPolygon(std::vector<b2Vec2> points, std::vector<b2PolygonShape>& out);

// An axis-aligned rectangle of half sizes hx, hy around `center`.
bool AppendBox(float hx, float hy, b2Vec2 center, std::vector<b2PolygonShape>& out);

}  // namespace eng::physics_detail
