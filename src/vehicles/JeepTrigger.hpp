#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class BoxCollider2D;
class GameObject;
class VehicleManager;

// On the jeep trigger construction of jeep levels: it sets its waiting
// attacking jeep off when the level's jeep drives in, and keeps it in step
// with the level jeep's gear, 1.6 times as fast once the level jeep has passed
// the speed area.
class JeepTrigger : public Component {
 public:
  static constexpr float kSpeedUpFactor = 1.6f;

  bool active = false;
  Ref<GameObject> jeep;  // template: the attacking jeep, with two wheel joints
  Ref<VehicleManager> vehicleManager;
  Ref<BoxCollider2D> construction;  // template: switched off as the jeep sets off
  Ref<BoxCollider2D> stop;          // template: likewise
  Ref<GameObject> speedTrigger;     // template: the speed area, a child
  bool accelerate = false;

  void OnTriggerEnter2D(Collider2D& other) override;

  // Called by the level layout right after it placed the construction.
  void InitializeJeepTrigger(VehicleManager* manager, Vec2 speedAreaPosition);
  // The vehicle manager's gear changed.
  void SpeedUpButton();
  // The level jeep reached the speed area.
  void SpeedUp();
  // Left to the scene: switches the attacking jeep's motors off.
  void StopJeep();

 private:
  float GearSpeed() const;
  void SetJeepSpeed(float speed);
  void SetJeepMotorsRunning(bool running);
};

}  // namespace hh
