/*
 * Turns the distance to a target and the current velocity into a bounded stick push.
 */
#include "Steering.hpp"

#include <algorithm>

namespace hh {

Vec2 Steering::Stick(Vec2 target, Vec2 at, Vec2 velocity, float cruiseSpeed) {
  Vec2 wanted = (target - at) * kApproachRate;
  if (wanted.Length() > cruiseSpeed) wanted = wanted.Normalized() * cruiseSpeed;
  // One unit away and closing at speed 2 gives (1.5 - 2) * 0.6 = -0.3, which brakes.
  Vec2 stick = (wanted - velocity) * kStickPerSpeed;
  stick = {std::clamp(stick.x, -1.0f, 1.0f), std::clamp(stick.y, -1.0f, 1.0f)};
  if (stick.Length() > 1.0f) stick = stick.Normalized();
  return stick;
}

}  // namespace hh
