#pragma once
#include <cmath>

#include "Mathf.hpp"

namespace hh {

// Rotations about the screen axis. The game compares quaternion components
// (a tilt is "past" a limit when z exceeds a value), so the representation is
// exposed instead of being hidden behind an angle.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static Quaternion Euler(float degreesAboutZ) {
    float half = degreesAboutZ * Mathf::kDeg2Rad * 0.5f;
    return {0.0f, 0.0f, std::sin(half), std::cos(half)};
  }
  static constexpr Quaternion Identity() { return {}; }

  // Angle about z in degrees, in (-180, 180].
  float AngleZ() const { return 2.0f * std::atan2(z, w) * Mathf::kRad2Deg; }

  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  Quaternion Normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    return n > 1e-9f ? Quaternion{x / n, y / n, z / n, w / n} : Identity();
  }
  // Normalised linear interpolation along the shorter arc, t clamped to 0..1.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    Quaternion r{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
                 a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t};
    return r.Normalized();
  }
  // Spherical interpolation along the shorter arc, t clamped to 0..1.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float cosTheta = Dot(a, b);
    Quaternion bb = b;
    if (cosTheta < 0.0f) {
      cosTheta = -cosTheta;
      bb = {-b.x, -b.y, -b.z, -b.w};
    }
    if (cosTheta > 0.9995f) return Lerp(a, bb, t);
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + bb.x * wb, a.y * wa + bb.y * wb, a.z * wa + bb.z * wb, a.w * wa + bb.w * wb};
  }
};

}  // namespace hh
