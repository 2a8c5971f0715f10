#include "game/kit/tween/PathMath.h"

#include <cmath>

namespace path_math {

namespace {
eng::Vec3 Cross(eng::Vec3 a, eng::Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(eng::Vec3 a, eng::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

eng::Vec3 Slerp(eng::Vec3 a, eng::Vec3 b, float t) {
  t = eng::Clamp01(t);
  float la = a.Length(), lb = b.Length();
  // A zero vector has no direction to turn: blend straight.
  if (la < 1e-6f || lb < 1e-6f) return eng::Vec3::Lerp(a, b, t);
  eng::Vec3 ua = a / la, ub = b / lb;
  float length = la + (lb - la) * t;
  float cosAngle = std::clamp(Dot(ua, ub), -1.0f, 1.0f);
  if (cosAngle > 0.9995f) {
    eng::Vec3 d = eng::Vec3::Lerp(ua, ub, t);
    float dl = d.Length();
    return dl > 0 ? d * (length / dl) : ub * length;
  }
  float angle = std::acos(cosAngle);
  eng::Vec3 axis = Cross(ua, ub);
  if (axis.Length() < 1e-6f) {
    // Opposite directions: turn about any axis square to them, the viewing axis first.
    axis = Cross(ua, {0, 0, 1});
    if (axis.Length() < 1e-6f) axis = Cross(ua, {0, 1, 0});
  }
  axis = axis / axis.Length();
  // Rodrigues' rotation of ua about axis by t * angle.
  float th = angle * t, c = std::cos(th), s = std::sin(th);
  eng::Vec3 d = ua * c + Cross(axis, ua) * s + axis * (Dot(axis, ua) * (1 - c));
  return d * length;
}

}  // namespace path_math
