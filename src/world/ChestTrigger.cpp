/*
 * Answers a chest's first touch of water with a delayed call that turns its box off and slows its
 * fall, and a touch of ground by reporting the loss to the session.
 */
#include "ChestTrigger.hpp"

#include "helicopter/HelicopterActivator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "session/UIManager.hpp"

namespace hh {

void ChestTrigger::Awake() { body_ = GetComponent<Rigidbody2D>(); }

const MethodTable* ChestTrigger::Methods() const {
  static const MethodTable table = MethodTable("ChestTrigger").Method("InWater", &ChestTrigger::InWater);
  return &table;
}

BoxCollider2D* ChestTrigger::FirstBox() const { return GetComponent<BoxCollider2D>(); }

void ChestTrigger::OnTriggerEnter2D(Collider2D& other) {
  // The flag keeps a second water collider from scheduling the call again.
  if (other.CompareTag("Water") && !inWater) {
    inWater = true;
    Invoke("InWater", kSinkDelay);
  } else if (other.CompareTag("Ground")) {
    gameObject().layer = kWreckLayer;
    // InWater may have switched the box off already, so ground met after water makes the chest
    // solid again.
    if (BoxCollider2D* box = FirstBox()) box->SetEnabled(true);
    if (UIManager* session = HelicopterActivator::UIManagerScript) session->PreGameOver();
  }
}

void ChestTrigger::InWater() {
  if (BoxCollider2D* box = FirstBox()) box->SetEnabled(false);
  if (!body_) return;
  body_->SetGravityScale(kSinkGravity);
  body_->SetDrag(kSinkDrag);
}

}  // namespace hh
