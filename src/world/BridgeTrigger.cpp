#include "BridgeTrigger.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace hh {

void BridgeTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(kLoadTag)) return;
  if (bridgeRight) bridgeRight->SetFreezeRotation(false);
  if (bridgeLeft) bridgeLeft->SetFreezeRotation(false);
  if (loseTrigger) loseTrigger->SetActive(false);
}

}  // namespace hh
