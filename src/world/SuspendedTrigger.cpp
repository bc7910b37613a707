/*
 * Switches the lose area off while a load is inside, and for good once latched_ is set.
 */
#include "SuspendedTrigger.hpp"

#include "platform/core/Time.hpp"
#include "platform/physics/BoxCollider2D.hpp"

namespace hh {

void SuspendedTrigger::Hold(Collider2D& other) {
  if (!other.CompareTag("Load")) return;
  loseTrigger->SetEnabled(false);
  if (latchSeconds <= 0.0f || latched_) return;
  if (!holding_) {
    holding_ = true;
    heldSince_ = Time::time();
  } else if (Time::time() - heldSince_ >= latchSeconds) {
    latched_ = true;
  }
}

void SuspendedTrigger::OnTriggerExit2D(Collider2D& other) {
  if (!other.CompareTag("Load")) return;
  // Restarts the latch clock: with latchSeconds 2, two visits of 1.5 s do not add up.
  holding_ = false;
  if (!latched_) loseTrigger->SetEnabled(true);
}

}  // namespace hh
