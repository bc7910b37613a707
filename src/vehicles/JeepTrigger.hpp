#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class GameObject;
class VehicleManager;

// On the jeep trigger construction of jeep levels: it sets its waiting
// attacking jeep off when the level's jeep drives in, and keeps it in step
// with the level jeep's gear. For now it only registers with the vehicle
// manager and places its speed area; the chase itself comes later.
class JeepTrigger : public Component {
 public:
  bool active = false;
  Ref<GameObject> jeep;          // template: the attacking jeep
  Ref<VehicleManager> vehicleManager;
  Ref<GameObject> speedTrigger;  // template: the speed area, a child
  bool accelerate = false;

  // Called by the level layout right after it placed the construction.
  void InitializeJeepTrigger(VehicleManager* manager, Vec2 speedAreaPosition);
  // The vehicle manager's gear changed.
  void SpeedUpButton();
};

}  // namespace hh
