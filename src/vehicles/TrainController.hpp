#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class VehicleManager;

// On the train template. The train drives itself while it has coal; the
// vehicle manager hands it the speed-up clicks and blocks it when the level
// ends.
class TrainController : public Component {
 public:
  static inline TrainController* TrainControllerScript = nullptr;

  Ref<VehicleManager> vehicleManager;
  bool block = false;

  void SetParameters(VehicleManager* manager);
  void SpeedUpButton();
};

}  // namespace hh
