/*
 * Turns the contacts of a crate into a single explosion: entering and staying both lead to Touch,
 * and `exploded` lets one accepted contact through. The target loses its points first, then the
 * crate hides and is removed after a short delay.
 */
#include "BombLoadTrigger.hpp"

#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "helicopter/ShotFlight.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/ExplodeTrigger.hpp"

namespace hh {

void BombLoadTrigger::Start() {
  bombRb = GetComponent<Rigidbody2D>();
  HelicopterActivator* driver = HelicopterActivator::HelicopterActivatorScript;
  if (driver && driver->currentHelicopter) currentHelicopter = &driver->currentHelicopter->gameObject();
}

void BombLoadTrigger::Touch(Collider2D& other) {
  // The tag is read at each contact, so a crate that gains it while already touching a target goes
  // off on the next stay call.
  if (exploded || !CompareTag("ExplodableLoad")) return;
  if (!other.CompareTag("Explodable") && !other.CompareTag("HeavyLoad")) return;
  ExplodeTrigger* target = other.GetComponent<ExplodeTrigger>();
  exploded = true;
  if (target) {
    // The points come off before CheckDestroy, so the check sees the reduced strength.
    target->strength -= kDamage;
    target->CheckDestroy();
  }
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetTrigger(false);
  if (auto* picture = GetComponent<SpriteRenderer>()) picture->SetEnabled(false);
  Destroy(&gameObject(), kDestroyDelay);
  // The bang goes with the fireball, which outlives the crate.
  if (explosion) ShotFlight::LeaveBehind(*explosion);
  if (auto* sound = GetComponent<AudioSource>()) sound->Play();
}

}  // namespace hh
