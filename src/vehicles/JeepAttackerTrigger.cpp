/*
 * Halts an attacking jeep, on contact with a "Vehicle" object or when StopJeep is called directly:
 * motors off, wheels braked, sprite greyed, and `isActive` cleared so that it happens once.
 */
#include "JeepAttackerTrigger.hpp"

#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/physics/WheelJoint2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "vehicles/JeepTrigger.hpp"

namespace hh {

namespace {
constexpr size_t kWheels = 2;
}  // namespace

void JeepAttackerTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().CompareTag("Vehicle")) StopJeep();
}

void JeepAttackerTrigger::StopJeep() {
  if (!isActive) return;
  // With `active` cleared, JeepTrigger::SpeedUpButton returns early, so later gear changes no
  // longer reach this jeep's motors.
  if (auto* trigger = gameObject().GetComponentInParent<JeepTrigger>()) trigger->active = false;
  isActive = false;
  std::vector<WheelJoint2D*> wheels = gameObject().GetComponentsInChildren<WheelJoint2D>();
  // The second bound covers a jeep with fewer than two wheel joints.
  for (size_t i = 0; i < kWheels && i < wheels.size(); ++i) {
    wheels[i]->SetUseMotor(false);
    // Switched off, a motor lets its wheel roll free: the brake makes the stop a stop.
    Rigidbody2D* wheel = wheels[i]->connectedBody();
    wheel->SetDrag(kWheelBrakeDrag);
    wheel->SetAngularDrag(kWheelBrakeDrag);
  }
  GetComponent<SpriteRenderer>()->color = kStoppedColor;
}

}  // namespace hh
