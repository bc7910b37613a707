#pragma once
#include "platform/core/Vec2.hpp"

namespace hh {

// Steers something toward a point with the joystick like a calm pilot: asks
// for a speed toward the target that shrinks as the target nears, and pushes
// the stick by how far the speed is from that. Shared by the script's fly-to
// and the autopilot, so both fly alike.
class Steering {
 public:
  // Arrived: this close and moving slower than this.
  static constexpr float kArrivalDistance = 0.1f;
  static constexpr float kArrivalSpeed = 0.3f;

  // The stick (each axis -1..1, length at most 1) that brings `at`, moving at
  // `velocity`, toward `target`; `cruiseSpeed` caps the speed asked for.
  static Vec2 Stick(Vec2 target, Vec2 at, Vec2 velocity, float cruiseSpeed = kCruiseSpeed);
  static bool Arrived(Vec2 target, Vec2 at, Vec2 velocity) {
    return (target - at).Length() < kArrivalDistance && velocity.Length() < kArrivalSpeed;
  }

 private:
  static constexpr float kApproachRate = 1.5f;   // wanted speed per unit of distance
  static constexpr float kCruiseSpeed = 6.0f;    // the wanted speed's cap
  static constexpr float kStickPerSpeed = 0.6f;  // stick per unit of speed missing
};

}  // namespace hh
