#include "JeepTrigger.hpp"

#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/WheelJoint2D.hpp"
#include "vehicles/VehicleManager.hpp"

namespace hh {

namespace {
constexpr size_t kAttackerWheels = 2;
}  // namespace

void JeepTrigger::InitializeJeepTrigger(VehicleManager* manager, Vec2 speedAreaPosition) {
  vehicleManager = manager;
  manager->jeepTriggers.push_back(this);
  speedTrigger->transform().SetLocalPosition(speedAreaPosition);
}

void JeepTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Vehicle") || active) return;
  active = true;
  construction->SetEnabled(false);
  stop->SetEnabled(false);
  // The plain gear speed: a speed-up earned before the start waits for the next gear change.
  SetJeepSpeed(GearSpeed());
  SetJeepMotorsRunning(true);
}

void JeepTrigger::SpeedUp() {
  if (accelerate) return;
  accelerate = true;
  SetJeepSpeed(GearSpeed() * kSpeedUpFactor);
}

void JeepTrigger::SpeedUpButton() {
  if (!active) return;
  SetJeepSpeed(accelerate ? GearSpeed() * kSpeedUpFactor : GearSpeed());
}

void JeepTrigger::StopJeep() {
  SetJeepMotorsRunning(false);
  accelerate = false;
}

float JeepTrigger::GearSpeed() const {
  return vehicleManager->groundVelocities[static_cast<size_t>(vehicleManager->vehicleGear)];
}

// The first wheel's motor at the new speed, for both wheels; whether they run is left as it is.
void JeepTrigger::SetJeepSpeed(float speed) {
  std::vector<WheelJoint2D*> wheels = jeep->GetComponentsInChildren<WheelJoint2D>();
  JointMotor2D motor = wheels.front()->motor();
  motor.motorSpeed = speed;
  for (size_t i = 0; i < kAttackerWheels; ++i) wheels[i]->SetMotor(motor);
}

void JeepTrigger::SetJeepMotorsRunning(bool running) {
  std::vector<WheelJoint2D*> wheels = jeep->GetComponentsInChildren<WheelJoint2D>();
  for (size_t i = 0; i < kAttackerWheels; ++i) wheels[i]->SetUseMotor(running);
}

}  // namespace hh
