/*
 * Flies a rocket once it has left the helicopter and ends it on a hit. Leaving the helicopter's
 * trigger starts a coroutine that applies thrust frame by frame, until ShotFlight::Forward returns
 * true or a hit sets the shared exploded flag.
 */
#include "RocketTrigger.hpp"

#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "helicopter/ShotFlight.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hh {

void RocketTrigger::Start() {
  HelicopterActivator* driver = HelicopterActivator::HelicopterActivatorScript;
  if (driver && driver->currentHelicopter) currentHelicopter = &driver->currentHelicopter->gameObject();
  // Read when the rocket starts to exist, not when it is fired.
  if (currentHelicopter) helicopterX_ = currentHelicopter->transform().position().x;
}

const MethodTable* RocketTrigger::Methods() const {
  static const MethodTable table = MethodTable("RocketTrigger").Coroutine("RocketOut", &RocketTrigger::RocketOut);
  return &table;
}

void RocketTrigger::OnTriggerExit2D(Collider2D& other) {
  if (!other.CompareTag("Helicopter") || isUsed) return;
  isUsed = true;
  if (smoke) smoke->SetActive(true);
  StartCoroutine("RocketOut");
}

Routine RocketTrigger::RocketOut() {
  while (!exploded) {
    if (ShotFlight::Forward(rocketRb.get(), kThrust, currentHelicopter.get(), helicopterX_)) {
      // Set before the destruction, so that a contact arriving afterwards is ignored.
      exploded = true;
      Destroy(&gameObject());
      co_return;
    }
    co_await NextFrame{};
  }
}

void RocketTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Explodable") || exploded) return;
  exploded = true;
  if (smoke) smoke->SetActive(false);
  if (auto* picture = GetComponent<SpriteRenderer>()) picture->SetEnabled(false);
  // The hidden rocket stays until the delay has passed; its coroutine stops at the next check of
  // exploded.
  Destroy(&gameObject(), kDestroyDelay);
  if (explosion) ShotFlight::LeaveBehind(*explosion);
}

}  // namespace hh
