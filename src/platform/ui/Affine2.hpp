#pragma once
#include <cmath>

#include "platform/core/Mathf.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty). Interface elements
// compose one per level of the hierarchy to go from their local space to the canvas.
struct Affine2 {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
  float tx = 0.0f, ty = 0.0f;

  static Affine2 Translation(Vec2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
  // Scale first, then rotate by degrees (counter-clockwise, y up), then translate.
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * Mathf::kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // this * o: apply o first.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  float Determinant() const { return a * d - b * c; }
  // False when the map is degenerate (an element scaled to zero while it pops in).
  bool Inverse(Affine2& out) const {
    constexpr float kDegenerate = 1e-12f;
    float det = Determinant();
    if (std::fabs(det) < kDegenerate) return false;
    float inv = 1.0f / det;
    out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
  }
  bool IsAxisAligned() const { return b == 0.0f && c == 0.0f; }
};

}  // namespace hh
