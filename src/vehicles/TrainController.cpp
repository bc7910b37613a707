#include "TrainController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/physics/WheelJoint2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "session/UIManager.hpp"
#include "vehicles/SpeedUpGear.hpp"
#include "vehicles/VehicleManager.hpp"

namespace hh {

namespace {
constexpr int kSecondArrowImage = 2;  // of the speed-up button's images
}  // namespace

// A train of an earlier level must not be reached through the class-wide
// reference once it is gone.
void TrainController::OnDestroy() {
  if (TrainControllerScript == this) TrainControllerScript = nullptr;
}

void TrainController::SetParameters(VehicleManager* manager) {
  TrainControllerScript = this;
  vehicleManager = manager;
  // A level built without its session (the level builder's own checks) has no button to share.
  if (manager->uiManager && manager->uiManager->speedUpButton) {
    speedUpButton = manager->uiManager->speedUpButton;
    std::vector<Image*> images = speedUpButton->gameObject().GetComponentsInChildren<Image>();
    images.front()->color = buttonBaseColor;
    secondArrowImage = images[kSecondArrowImage];
    secondArrowImage->gameObject().SetActive(false);
  }

  // The train's own gear, 0 on a new train: the manager's may still be where
  // the last level left it, as it is reset only after the level is built.
  std::vector<WheelJoint2D*> joints = gameObject().GetComponentsInChildren<WheelJoint2D>();
  for (int i = 0; i < kDrivenWheels; ++i) {
    wheels[static_cast<size_t>(i)] = joints[static_cast<size_t>(i)];
    joints[static_cast<size_t>(i)]->SetUseMotor(false);
  }
  SetMotorSpeed(manager->groundVelocities[static_cast<size_t>(vehicleGear)]);
  for (SpriteRenderer* stripe : stripes) stripe->SetEnabled(false);
}

void TrainController::FixedUpdate() {
  // A train not yet handed to the level's vehicle manager has nothing to run.
  if (!vehicleManager) return;
  if (fuel >= 1 && !block) Run();
  else StandStill();
}

void TrainController::Run() {
  const int tenth = (fuel + 9) / 10;
  if (tenth != currentStrip) {
    if (currentStrip != 0) stripes[static_cast<size_t>(currentStrip - 1)]->SetEnabled(false);
    else smoke->SetActive(true);  // it was standing: the fire is lit again
    currentStrip = tenth;
    stripes[static_cast<size_t>(currentStrip - 1)]->SetEnabled(true);
  }
  counter += Time::deltaTime();
  if (counter > -kDegreesPerFuelUnit / pom) {
    --fuel;
    counter = 0.0f;
  }
  SetMotorsRunning(true);
  if (speedUpButton) speedUpButton->gameObject().SetActive(true);
}

void TrainController::StandStill() {
  if (currentStrip != 0) {
    if (speedUpButton) speedUpButton->gameObject().SetActive(false);
    stripes[static_cast<size_t>(currentStrip - 1)]->SetEnabled(false);
    currentStrip = 0;
    smoke->SetActive(false);
  }
  SetMotorsRunning(false);
}

void TrainController::SetMotorsRunning(bool running) {
  for (const Ref<WheelJoint2D>& wheel : wheels) {
    if (!wheel) continue;
    wheel->SetUseMotor(running);
    wheel->connectedBody()->SetAngularDrag(running ? Rigidbody2D::kDefaultAngularDrag : kStandingWheelDrag);
  }
}

void TrainController::SpeedUpButton() {
  Image& face = *speedUpButton->gameObject().GetComponent<Image>();
  vehicleGear = SpeedUpGear::Next(vehicleGear, face, *secondArrowImage, buttonPressedColor, buttonBaseColor);
  SetMotorSpeed(vehicleManager->groundVelocities[static_cast<size_t>(vehicleGear)]);
}

// The first wheel's motor, at the new speed, for all three; whether they run
// is the run step's business.
void TrainController::SetMotorSpeed(float speed) {
  JointMotor2D motor = wheels.front()->motor();
  motor.motorSpeed = speed;
  pom = speed;
  for (const Ref<WheelJoint2D>& wheel : wheels) wheel->SetMotor(motor);
}

}  // namespace hh
