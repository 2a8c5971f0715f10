#pragma once
// Small value types shared by every engine module: vectors, colours, rectangles, rotations.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // t is not clamped, so values outside 0..1 extrapolate past a or b.
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Zero() { return {0, 0, 0}; }
};

// True when every component is within eps (tests and change detection).
inline bool NearlyEqual(Vec3 a, Vec3 b, float eps = 1e-4f) {
  return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // 0xRRGGBB or 0xRRGGBBAA written as hex text digits, e.g. Color::Hex(0xff8800).
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // Each channel is one byte scaled to 0..1: 0xff8800 gives r = 255/255 = 1, g = 136/255, about
    // 0.533, and b = 0. Alpha comes from the second argument, not from the digits.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  // All four edges count as inside, so a point on the shared edge of two touching rectangles is in
  // both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
};

// How far an area reaches past each side of a rectangle.
struct Outset {
  float left = 0, bottom = 0, right = 0, top = 0;
  static constexpr Outset Even(Vec2 each) { return {each.x, each.y, each.x, each.y}; }
};

// Wraps an angle in degrees into 0..360.
inline float WrapDegrees(float deg) {
  // fmod keeps the sign of its input: -450 leaves -90, which the next step lifts to 270.
  float d = std::fmod(deg, 360.0f);
  if (d < 0) d += 360.0f;
  // Adding 360 to a tiny negative value can round to exactly 360, which must read as 0.
  if (d >= 360.0f) d -= 360.0f;
  // Values like -1e-7 wrap to 360 - tiny; fold them back to 0.
  if (d > 359.9999f) d = 0;
  return d;
}

// Signed smallest difference b - a in degrees, in -180..180.
inline float DeltaAngle(float a, float b) {
  // From 350 to 10 the raw difference is -340, which wraps to 20. From 10 to 350 it is 340, which
  // becomes -20. An exact half turn comes out as 180, not -180.
  float d = WrapDegrees(b - a);
  return d > 180.0f ? d - 360.0f : d;
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Unit rotation. Euler angles are degrees applied about z, then x, then y.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  // The axis must have unit length, otherwise the result is not a unit quaternion and Rotate would
  // distort lengths.
  static Quat AxisAngle(Vec3 axis, float deg) {
    float h = deg * kDegToRad * 0.5f, s = std::sin(h);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
  }
  // The right-hand rotation is applied first: (a * b).Rotate(v) equals a.Rotate(b.Rotate(v)).
  // Order matters, which is why world rotation is parent * local.
  Quat operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // The conjugate, which equals the inverse only for a unit quaternion.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Vec3 Rotate(Vec3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vec3 q{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
    // For 90 degrees about z, q is (0, 0, 0.707) with w 0.707. Rotating (1, 0, 0) gives t = (0,
    // 1.414, 0); t * w adds (0, 1, 0) and cross(q, t) adds (-1, 0, 0), leaving (0, 1, 0).
    Vec3 t = cross(q, v) * 2.0f;
    return v + t * w + cross(q, t);
  }
  static Quat FromEuler(Vec3 e) {
    return AxisAngle({0, 1, 0}, e.y) * AxisAngle({1, 0, 0}, e.x) * AxisAngle({0, 0, 1}, e.z);
  }
  // Inverse of FromEuler; every angle wrapped into 0..360.
  Vec3 ToEuler() const;
  static Quat Identity() { return {}; }
};

}  // namespace eng
