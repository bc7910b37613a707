#include "CoalTrigger.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "vehicles/TrainController.hpp"

namespace hh {

void CoalTrigger::Start() { trainController = TrainController::TrainControllerScript; }

void CoalTrigger::Feed(Collider2D& other) {
  if (!other.CompareTag("Vehicle") || !toUse || !CompareTag("Coal")) return;
  // Coal dropped on a truck or the jeep of another level has no train to feed.
  if (!trainController) return;
  toUse = false;
  int& fuel = trainController->fuel;
  fuel = fuel <= kFuelPerLump ? fuel + kFuelPerLump : kFullLoad;
  GetComponent<PolygonCollider2D>()->SetEnabled(false);
  Destroy(&gameObject(), kBurnDelay);
}

}  // namespace hh
