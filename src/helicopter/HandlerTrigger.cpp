#include "HandlerTrigger.hpp"

#include "helicopter/HelicopterActivator.hpp"
#include "platform/physics/Collider2D.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {
namespace {

bool Catchable(const Collider2D& c) {
  return c.CompareTag("Load") || c.CompareTag("Coal") || c.CompareTag("ExplodableLoad") || c.CompareTag("Ram");
}

}  // namespace

void HandlerTrigger::Start() { helicopterActivator = HelicopterActivator::HelicopterActivatorScript; }

void HandlerTrigger::OnTriggerEnter2D(Collider2D& other) { OnTriggerStay2D(other); }

// Stay as well as enter: a hook armed over a load it already touches catches
// it on the next step, without the load having to leave and come back.
void HandlerTrigger::OnTriggerStay2D(Collider2D& other) {
  if (!helicopterActivator) return;
  if (Catchable(other)) {
    if (canTakeLoad) helicopterActivator->JoinLoad(other);
  } else if (other.CompareTag("HeavyLoad") &&
             SerializationData::currentData->currentHelicopter == HelicopterActivator::kHeavyLoadHelicopter &&
             canTakeHeavyLoad) {
    helicopterActivator->JoinHeavyLoad(other);
  }
}

}  // namespace hh
