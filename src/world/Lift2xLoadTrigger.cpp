#include "Lift2xLoadTrigger.hpp"

#include "platform/anim/Animator.hpp"

namespace hh {

void Lift2xLoadTrigger::Awake() { own_ = GetComponent<Animator>(); }

const MethodTable* Lift2xLoadTrigger::Methods() const {
  static const MethodTable table =
      MethodTable("Lift2xLoadTrigger").Method("InvokedBool", &Lift2xLoadTrigger::InvokedBool);
  return &table;
}

void Lift2xLoadTrigger::OnTriggerEnter2D(Collider2D& other) {
  // The first load on the platform is what counts, and the last one off.
  if (loads_.Arrives(other) && loads_.count() == 1) LoadEntered();
}

void Lift2xLoadTrigger::OnTriggerExit2D(Collider2D& other) {
  if (loads_.Leaves(other) && loads_.count() == 0) LoadLeft();
}

bool Lift2xLoadTrigger::Shared(std::string_view level) const { return liftUp && liftUp->GetBool(level); }

bool Lift2xLoadTrigger::OwnUp() const { return own_ && own_->GetBool(kUpParameter); }

void Lift2xLoadTrigger::LoadEntered() {
  if (used || up || OwnUp()) {
    up = true;
    pom = true;
    return;
  }
  used = true;
  up = true;
  // Level one from the ground; level two when the other spot has raised it already.
  Move(Shared(kLevelOne) ? kLevelTwo : kLevelOne, true);
}

void Lift2xLoadTrigger::LoadLeft() {
  if (used || !up) {
    up = false;
    pom = true;
    return;
  }
  used = true;
  up = false;
  // Down by the level the shared parts show: from two to one, or from one to the ground.
  Move(Shared(kLevelTwo) ? kLevelTwo : kLevelOne, false);
}

void Lift2xLoadTrigger::InvokedBool() {
  used = false;
  if (!pom) return;
  const bool two = Shared(kLevelTwo);
  const bool one = Shared(kLevelOne);
  const char* level = nullptr;
  bool value = false;
  if (!up && !two && OwnUp()) {
    level = kLevelOne;
  } else if (!up && two && OwnUp()) {
    level = kLevelTwo;
  } else if (up && !one) {
    level = kLevelOne;
    value = true;
  } else if (up && one && !OwnUp()) {
    level = kLevelTwo;
    value = true;
  } else {
    return;  // pom stays as it is
  }
  pom = false;
  used = true;
  Move(level, value);
}

void Lift2xLoadTrigger::Move(std::string_view level, bool value) {
  for (Animator* part : {liftUp.get(), liftRight.get(), liftLeft.get()})
    if (part) part->SetBool(level, value);
  if (liftBase) liftBase->SetBool(kUpParameter, value);
  if (own_) own_->SetBool(kUpParameter, value);
  Invoke("InvokedBool", kLockSeconds);
}

}  // namespace hh
