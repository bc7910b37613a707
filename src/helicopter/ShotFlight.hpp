#pragma once
#include "platform/core/Vec2.hpp"

namespace hh {

class GameObject;
class Rigidbody2D;
class Transform;

// What the three shots share in flight: the push they are given every frame,
// the slow turn back to level, and the moment they are out of play.
class ShotFlight {
 public:
  // A tilt smaller than this (on the rotation quaternion's z) counts as level.
  static constexpr float kLevelBand = 0.01f;
  // The most a shot turns back toward level in one frame, degrees.
  static constexpr float kStraightenStep = 0.5f;
  // Rockets and bullets this far right of the helicopter have left the play area.
  static constexpr float kReach = 30.0f;
  // Bombs below this height have left it.
  static constexpr float kFloor = -10.0f;

  // One frame of flight: the force scaled by the frame time, then the straightening.
  static void Push(Rigidbody2D& body, Vec2 forcePerSecond);
  // One frame of a shot fired forward (rockets, bullets); true once it has
  // gone kReach past the helicopter, last seen at helicopterX.
  static bool Forward(Rigidbody2D* body, Vec2 forcePerSecond, const GameObject* helicopter, float& helicopterX);
  static void Straighten(Transform& shot);
  // The explosion stays where the shot went off and plays out (with its own
  // sound, if it has one) after the shot has gone, then goes itself.
  static void LeaveBehind(GameObject& explosion);
};

}  // namespace hh
