/*
 * Moves a bomb with a coroutine that pushes it frame by frame, while trigger contacts decide how
 * it ends. Both share `exploded`: a contact sets it and so stops the loop, and the loop sets it
 * when the bomb falls below the floor, so later contacts are ignored.
 */
#include "BombTrigger.hpp"

#include "helicopter/ShotFlight.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hh {

void BombTrigger::Start() { StartCoroutine("BombOut"); }

const MethodTable* BombTrigger::Methods() const {
  // The name here must match the one Start passes to StartCoroutine.
  static const MethodTable table = MethodTable("BombTrigger").Coroutine("BombOut", &BombTrigger::BombOut);
  return &table;
}

Routine BombTrigger::BombOut() {
  while (!exploded) {
    if (bombRb) ShotFlight::Push(*bombRb, kPush);
    if (transform().position().y < ShotFlight::kFloor) {
      exploded = true;
      Destroy(&gameObject());
      co_return;
    }
    co_await NextFrame{};
  }
}

void BombTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (exploded) return;
  if (other.CompareTag("Explodable"))
    Explode(true);
  else if (other.CompareTag("Ground") || other.CompareTag("Water"))
    Explode(false);
}

// On an obstacle the bomb turns solid for its last moment, as a blast that
// pushes; on the ground it only shows and sounds.
void BombTrigger::Explode(bool hit) {
  // Set first, because the bomb stays for another 0.4 seconds and could touch something else.
  exploded = true;
  if (hit)
    if (auto* shape = GetComponent<PolygonCollider2D>()) shape->SetTrigger(false);
  if (auto* picture = GetComponent<SpriteRenderer>()) picture->SetEnabled(false);
  Destroy(&gameObject(), kDestroyDelay);
  if (explosion) ShotFlight::LeaveBehind(*explosion);
}

}  // namespace hh
