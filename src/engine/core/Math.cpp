#include "engine/core/Math.h"

namespace eng {

Vec3 Quat::ToEuler() const {
  // Rotation matrix elements for R = Ry * Rx * Rz.
  float m12 = 2 * (y * z - w * x);  // row 1, col 2
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    ex = std::asin(sx);
    float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
    float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: put the whole turn into y.
    ex = sx > 0 ? std::numbers::pi_v<float> / 2 : -std::numbers::pi_v<float> / 2;
    float m01 = 2 * (x * y - w * z), m00 = 1 - 2 * (y * y + z * z);
    ey = std::atan2(m01 * (sx > 0 ? 1.0f : -1.0f), m00);
    ez = 0;
  }
  return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

}  // namespace eng
