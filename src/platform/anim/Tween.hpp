#pragma once
#include "platform/core/Vec2.hpp"

// Easing curves for animator states: each maps progress 0..1 to 0..1 (some
// overshoot on the way), with 0 at 0 and 1 at 1.
namespace hh::Tween {

// Past the end and back: a panel that slides in and settles.
inline constexpr float kBackOvershoot = 1.70158f;
// Bounce curve pieces: four falls of shrinking height.
inline constexpr float kBounceScale = 7.5625f;
inline constexpr float kBounceSpan = 2.75f;

constexpr float EaseOutBack(float t) {
  const float c3 = kBackOvershoot + 1.0f;
  const float u = t - 1.0f;
  return 1.0f + c3 * u * u * u + kBackOvershoot * u * u;
}

constexpr float EaseInOutQuad(float t) {
  if (t < 0.5f) return 2.0f * t * t;
  const float u = -2.0f * t + 2.0f;
  return 1.0f - u * u / 2.0f;
}

constexpr float EaseOutBounce(float t) {
  if (t < 1.0f / kBounceSpan) return kBounceScale * t * t;
  if (t < 2.0f / kBounceSpan) {
    t -= 1.5f / kBounceSpan;
    return kBounceScale * t * t + 0.75f;
  }
  if (t < 2.5f / kBounceSpan) {
    t -= 2.25f / kBounceSpan;
    return kBounceScale * t * t + 0.9375f;
  }
  t -= 2.625f / kBounceSpan;
  return kBounceScale * t * t + 0.984375f;
}

// Unclamped, so that an overshooting curve carries the position past b.
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

}  // namespace hh::Tween
