/*
 * Drives a bullet by a coroutine until ShotFlight::Forward reports the end of the flight or the
 * bullet meets an obstacle. Whichever comes first sets `exploded`, which stops the loop and blocks
 * further hits.
 */
#include "BulletTrigger.hpp"

#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "helicopter/ShotFlight.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hh {

void BulletTrigger::Start() {
  HelicopterActivator* driver = HelicopterActivator::HelicopterActivatorScript;
  if (driver && driver->currentHelicopter) currentHelicopter = &driver->currentHelicopter->gameObject();
  // The helicopter's x is taken once, at the start, and the same value goes to Forward on each
  // frame; without a helicopter it stays 0.
  if (currentHelicopter) helicopterX_ = currentHelicopter->transform().position().x;
  StartCoroutine("BulletOut");
}

const MethodTable* BulletTrigger::Methods() const {
  static const MethodTable table = MethodTable("BulletTrigger").Coroutine("BulletOut", &BulletTrigger::BulletOut);
  return &table;
}

Routine BulletTrigger::BulletOut() {
  while (!exploded) {
    if (ShotFlight::Forward(bulletRb.get(), kPush, currentHelicopter.get(), helicopterX_)) {
      exploded = true;
      // A flight that ends without a hit leaves no sparks, and the bullet goes without the delay.
      Destroy(&gameObject());
      co_return;
    }
    co_await NextFrame{};
  }
}

void BulletTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Explodable") || exploded) return;
  exploded = true;
  if (auto* picture = GetComponent<SpriteRenderer>()) picture->SetEnabled(false);
  Destroy(&gameObject(), kDestroyDelay);
  if (explosion) ShotFlight::LeaveBehind(*explosion);
}

}  // namespace hh
