/*
 * Holds an RGBA colour as four floats, opaque white by default, with constexpr arithmetic that
 * does not clamp, so results may leave 0..1.
 */
#pragma once
#include <cstdint>

namespace hh {

// Linear 0..1 channels, as tints multiply sprite colours.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;

  // "#rrggbb" or "#rrggbbaa"; used by content code for palettes.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
    // 0xff8000 gives r = 255/255 = 1, g = 128/255, about 0.5, and b = 0.
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // t = 0 gives a and t = 1 gives b; a t outside that range extrapolates, alpha included.
  static constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

}  // namespace hh
