#pragma once
#include "platform/core/Vec2.hpp"

namespace hh {

// Points of a parent rect that interface elements hang from: (0,0) its bottom
// left, (1,1) its top right.
struct Anchors {
  static constexpr Vec2 kCentre{0.5f, 0.5f};
  static constexpr Vec2 kTop{0.5f, 1.0f};
  static constexpr Vec2 kBottom{0.5f, 0.0f};
  static constexpr Vec2 kTopLeft{0.0f, 1.0f};
  static constexpr Vec2 kTopRight{1.0f, 1.0f};
  static constexpr Vec2 kMiddleLeft{0.0f, 0.5f};
  static constexpr Vec2 kMiddleRight{1.0f, 0.5f};
};

}  // namespace hh
