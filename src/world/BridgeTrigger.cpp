#include "BridgeTrigger.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace hh {

void BridgeTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(kLoadTag)) return;
  // The leaves' creak and slam, once: later loads find it open already.
  if (auto* sound = GetComponent<AudioSource>(); sound && !opened_) sound->Play();
  opened_ = true;
  if (bridgeRight) bridgeRight->SetFreezeRotation(false);
  if (bridgeLeft) bridgeLeft->SetFreezeRotation(false);
  if (loseTrigger) loseTrigger->SetActive(false);
}

}  // namespace hh
