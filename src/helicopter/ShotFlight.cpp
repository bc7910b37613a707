/*
 * Pushes shots with a force scaled by frame time and then eases their tilt toward level. Forward
 * adds the test for leaving the play area, and LeaveBehind starts a detached explosion on its own
 * timer.
 */
#include "ShotFlight.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace hh {
namespace {

// Long enough for the fireball and its flecks to fade (ExplosionFlash, the flecks' lifetime).
constexpr float kExplosionLife = 1.2f;

}  // namespace

void ShotFlight::Push(Rigidbody2D& body, Vec2 forcePerSecond) {
  body.AddForce(forcePerSecond * Time::deltaTime());
  Straighten(body.transform());
}

bool ShotFlight::Forward(Rigidbody2D* body, Vec2 forcePerSecond, const GameObject* helicopter, float& helicopterX) {
  if (!body) return false;
  Push(*body, forcePerSecond);
  // Refreshed only while there is a helicopter; after that the stored x sets the limit: last seen
  // at 12, a shot is out beyond 42.
  if (helicopter) helicopterX = helicopter->transform().position().x;
  return body->transform().position().x > helicopterX + kReach;
}

void ShotFlight::Straighten(Transform& shot) {
  const float z = shot.rotation().z;
  if (z <= kLevelBand && z >= -kLevelBand) return;
  // Brought into -180..180 so the turn goes the short way: 350 becomes -10, then -9.5. The min
  // keeps the last step from overshooting level.
  const float angle = std::remainder(shot.angle(), 360.0f);
  shot.SetAngle(angle - std::copysign(std::min(std::fabs(angle), kStraightenStep), angle));
}

void ShotFlight::LeaveBehind(GameObject& explosion) {
  explosion.transform().SetParent(nullptr, true);
  explosion.SetActive(true);
  if (auto* sound = explosion.GetComponent<AudioSource>()) sound->Play();
  Destroy(&explosion, kExplosionLife);
}

}  // namespace hh
