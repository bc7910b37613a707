#include "TrainController.hpp"

#include "vehicles/VehicleManager.hpp"

namespace hh {

// Placeholder bodies until the train lands.
void TrainController::SetParameters(VehicleManager* manager) {
  TrainControllerScript = this;
  vehicleManager = manager;
}
void TrainController::SpeedUpButton() {}

}  // namespace hh
