#pragma once
#include "platform/core/Vec2.hpp"

namespace hh {

class Collider2D;

// What a ray met first. Reads false when it met nothing.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0.0f;
  float fraction = 0.0f;  // along the ray, 0 at its start and 1 at its end

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace hh
