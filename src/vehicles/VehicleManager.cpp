#include "VehicleManager.hpp"

namespace hh {

// Placeholder bodies until the vehicle manager lands.
void VehicleManager::FixedUpdate() {}
void VehicleManager::OnTriggerEnter2D(Collider2D&) {}
const MethodTable* VehicleManager::Methods() const {
  static const MethodTable table = MethodTable("VehicleManager").Coroutine("ShipRun", &VehicleManager::ShipRun);
  return &table;
}
void VehicleManager::RunOnStart() {}
void VehicleManager::VehicleGo() {}
Routine VehicleManager::ShipRun() { co_return; }
void VehicleManager::SpeedUpButton() {}
void VehicleManager::VehicleStop() {}
void VehicleManager::ExplodeVehicle() {}

}  // namespace hh
