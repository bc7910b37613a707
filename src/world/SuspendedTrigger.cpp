#include "SuspendedTrigger.hpp"

#include "platform/physics/BoxCollider2D.hpp"

namespace hh {

void SuspendedTrigger::Hold(Collider2D& other) {
  if (other.CompareTag("Load")) loseTrigger->SetEnabled(false);
}

void SuspendedTrigger::OnTriggerExit2D(Collider2D& other) {
  if (other.CompareTag("Load")) loseTrigger->SetEnabled(true);
}

}  // namespace hh
