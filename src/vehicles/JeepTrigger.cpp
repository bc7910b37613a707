#include "JeepTrigger.hpp"

#include "platform/core/GameObject.hpp"
#include "vehicles/VehicleManager.hpp"

namespace hh {

void JeepTrigger::InitializeJeepTrigger(VehicleManager* manager, Vec2 speedAreaPosition) {
  vehicleManager = manager;
  manager->jeepTriggers.push_back(this);
  if (speedTrigger) speedTrigger->transform().SetLocalPosition(speedAreaPosition);
}

// The attacking jeep's pace follows once the chase lands.
void JeepTrigger::SpeedUpButton() {}

}  // namespace hh
