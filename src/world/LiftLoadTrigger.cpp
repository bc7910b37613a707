/*
 * Raises the lift when the first load arrives and lowers it when the last one leaves. Each
 * movement sets used and schedules InvokedBool, which after the lock either frees the lift or
 * carries out a remembered change.
 */
#include "LiftLoadTrigger.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/physics/BoxCollider2D.hpp"

namespace hh {

void LiftLoadTrigger::Awake() { own_ = GetComponent<Animator>(); }

const MethodTable* LiftLoadTrigger::Methods() const {
  static const MethodTable table = MethodTable("LiftLoadTrigger").Method("InvokedBool", &LiftLoadTrigger::InvokedBool);
  return &table;
}

void LiftLoadTrigger::OnTriggerEnter2D(Collider2D& other) {
  // The first load on the platform is what counts, and the last one off.
  if (loads_.Arrives(other) && loads_.count() == 1) LoadEntered();
}

void LiftLoadTrigger::OnTriggerExit2D(Collider2D& other) {
  if (loads_.Leaves(other) && loads_.count() == 0) LoadLeft();
}

void LiftLoadTrigger::LoadEntered() {
  if (!used && !up) {
    used = true;
    up = true;
    Move(true);
    Invoke("InvokedBool", kLockSeconds);
  } else {
    // During the lock only the wanted position is stored. A load leaving at 0.5 s and returning at
    // 1 s ends with up true and pom set, so at 2 s the raise is simply sent again.
    up = true;
    pom = true;
  }
}

void LiftLoadTrigger::LoadLeft() {
  if (!used && up) {
    used = true;
    up = false;
    Move(false);
    Invoke("InvokedBool", kLockSeconds);
  } else {
    up = false;
    pom = true;
  }
}

void LiftLoadTrigger::InvokedBool() {
  used = false;
  if (!pom) return;
  // The replayed movement takes a lock of its own, so used goes back to true before Move.
  used = true;
  pom = false;
  Move(up);
  Invoke("InvokedBool", kLockSeconds);
}

void LiftLoadTrigger::Move(bool raise) {
  for (Animator* part : {liftUp.get(), liftRight.get(), liftLeft.get(), liftBase.get(), own_})
    if (part) part->SetBool(kUpParameter, raise);
  if (type == kWithSpikes) {
    // Armed by the first movement either way, and never disarmed.
    if (loseTrigger2) loseTrigger2->SetEnabled(true);
    if (spikes) spikes->SetBool(kUpParameter, raise);
  }
  if (loseTrigger) loseTrigger->SetEnabled(!raise);
}

}  // namespace hh
