/*
 * Drives the level's vehicle and moves the progress markers. RunOnStart leaves the vehicle
 * standing in gear 0; the helicopter's entry into the trigger then starts the level and the drive,
 * and VehicleStop ends it. Wheeled vehicles move by joint motors and ships by a velocity written
 * every frame, while a train runs itself and gets only clicks and the final stop from here.
 */
#include "VehicleManager.hpp"

#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "level/ItemsManager.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/physics/WheelJoint2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "services/GlobalFunctions.hpp"
#include "session/UIManager.hpp"
#include "startup/save/SerializationData.hpp"
#include "vehicles/JeepTrigger.hpp"
#include "vehicles/SpeedUpGear.hpp"
#include "vehicles/TrainController.hpp"

namespace hh {

namespace {

constexpr const char* kHelicopterTag = "Helicopter";
// Starting and stopping go by this name, so it must match the entry in the method table.
constexpr const char* kShipRun = "ShipRun";
constexpr int kTruckWheels = 3;
constexpr int kJeepWheels = 2;
constexpr int kVehicleIconImage = 3;  // of the speed-up button's images
constexpr int kMarkerIconImage = 1;   // of the vehicle marker's images
constexpr int kButtonImage = 0;

std::vector<Image*> ImagesOf(GameObject& object) { return object.GetComponentsInChildren<Image>(); }

float WidthOf(Transform* t) { return RectTransform::Of(t->gameObject()).sizeDelta.x; }

}  // namespace

const MethodTable* VehicleManager::Methods() const {
  static const MethodTable table = MethodTable("VehicleManager").Coroutine(kShipRun, &VehicleManager::ShipRun);
  return &table;
}

// Needs the new level's vehicle, helicopter and item manager in place, as it reads from all three.
void VehicleManager::RunOnStart() {
  vehicleGear = 0;
  vehicleActive = false;
  jeepTriggers.clear();
  // A restart from the pause panel comes while the last level's ships are
  // still being driven; left running, that routine would set the new ships
  // off before the helicopter takes off, and VehicleGo would add a second one.
  StopCoroutine(kShipRun);
  wheelJoints_.clear();

  // A train sets up its own wheels and the button's second arrow in
  // TrainController::SetParameters.
  if (type != kTrain) {
    secondArrowImage->gameObject().SetActive(false);
    if (type == kTruck) wheelCount = kTruckWheels;
    if (type == kJeep) wheelCount = kJeepWheels;
    if (DrivesOnWheels()) {
      std::vector<WheelJoint2D*> joints = vehicle->GetComponentsInChildren<WheelJoint2D>();
      // Only the first `wheelCount` joints are driven; a vehicle with fewer simply gives a shorter
      // list.
      for (int i = 0; i < wheelCount && i < static_cast<int>(joints.size()); ++i) wheelJoints_.push_back(joints[i]);
      // The first gear's speed is loaded while the motors stay off, so VehicleGo only has to
      // switch them on.
      SetGroundSpeed(groundVelocities[0]);
      SetMotorsRunning(false);
    }
    if (IsShip()) {
      shipRb = vehicle->GetComponent<Rigidbody2D>();
      if (type == kTwoShips) ship2Rb = vehicle2->GetComponent<Rigidbody2D>();
      currentVelocity = {0.0f, 0.0f};
    }
  }

  std::vector<Image*> buttonImages = ImagesOf(speedUpButton->gameObject());
  buttonImages[kButtonImage]->color = buttonBaseColor;
  // Icons start at type 1, so type 2 takes vehicleIcons[1]. A type outside the range keeps the
  // pictures already shown.
  if (type >= kTruck && type <= kTrain) {
    const Sprite& icon = vehicleIcons[static_cast<size_t>(type - 1)];
    buttonImages[kVehicleIconImage]->sprite = icon;
    ImagesOf(vehicleIcon->gameObject())[kMarkerIconImage]->sprite = icon;
  }

  Transform* bar = vehicleIcon->transform().parent();
  // Measured once per start; FixedUpdate uses it as the length of the whole road on the marker
  // bar.
  roadLength = WidthOf(bar) + WidthOf(bar->parent());

  currentHelicopter = &HelicopterActivator::HelicopterActivatorScript->currentHelicopter->gameObject();
  maxX = itemsManager->levelMaxBorders[static_cast<size_t>(SerializationData::currentData->currentLevel)];
}

void VehicleManager::OnTriggerEnter2D(Collider2D& other) {
  // `vehicleActive` lets the first entry through and ignores the helicopter's later ones until
  // RunOnStart clears it.
  if (!other.CompareTag(kHelicopterTag) || vehicleActive) return;
  vehicleActive = true;
  VehicleGo();
}

void VehicleManager::VehicleGo() {
  uiManager->LevelStart();
  // The level still has to be started for a train, but its motors and button are run by its own
  // FixedUpdate.
  if (type == kTrain) return;
  speedUpButton->gameObject().SetActive(true);
  if (IsShip()) StartCoroutine(kShipRun);
  if (DrivesOnWheels()) SetMotorsRunning(true);
}

Routine VehicleManager::ShipRun() {
  while (true) {
    shipRb->SetVelocity(currentVelocity);
    if (type == kTwoShips) ship2Rb->SetVelocity(currentVelocity);
    // Speeds up by one unit per second: at 0.02 s a frame, x goes 0, 0.02, 0.04 and so on until it
    // reaches the gear's speed. The last step may pass that speed by less than one frame's
    // increase.
    if (currentVelocity.x < shipVelocities[static_cast<size_t>(vehicleGear)].x)
      currentVelocity = {currentVelocity.x + Time::deltaTime(), 0.0f};
    co_await NextFrame{};
  }
}

void VehicleManager::SpeedUpButton() {
  PlayClick();
  Image& face = *speedUpButton->gameObject().GetComponent<Image>();
  vehicleGear = SpeedUpGear::Next(vehicleGear, face, *secondArrowImage, buttonPressedColor, buttonBaseColor);

  if (DrivesOnWheels()) {
    SetGroundSpeed(groundVelocities[static_cast<size_t>(vehicleGear)]);
    // The triggers read `vehicleGear` back from this object, so they must be told after it has
    // been stepped.
    if (type == kJeep)
      for (JeepTrigger* trigger : jeepTriggers) trigger->SpeedUpButton();
  }
  // A click sets the gear's velocity at once, up or down; the gradual climb in ShipRun matters
  // only for setting off.
  if (IsShip()) currentVelocity = shipVelocities[static_cast<size_t>(vehicleGear)];
  // The train steps a gear of its own with the same click.
  if (type == kTrain) TrainController::TrainControllerScript->SpeedUpButton();
}

void VehicleManager::VehicleStop() {
  if (type == kTrain) {
    // The train's next FixedUpdate sees the block and goes to StandStill, which cuts the motors,
    // brakes the wheels and hides the button.
    TrainController::TrainControllerScript->block = true;
    return;
  }
  speedUpButton->gameObject().SetActive(false);
  if (IsShip()) StopCoroutine(kShipRun);
  if (DrivesOnWheels()) {
    SetMotorsRunning(false);
    for (const Ref<WheelJoint2D>& joint : wheelJoints_) {
      if (!joint) continue;
      Rigidbody2D* wheel = joint->connectedBody();
      // With its motor off a wheel would roll on freely, so both drags are raised to bring the
      // vehicle to a halt.
      wheel->SetDrag(kWheelBrakeDrag);
      wheel->SetAngularDrag(kWheelBrakeDrag);
    }
  }
}

void VehicleManager::ExplodeVehicle() {
  vehicle->GetComponent<SpriteRenderer>()->color = kExplodedColor;
  vehicleSmoke->SetActive(true);
  // Only the two-ship type has a second hull and smoke to change.
  if (type != kTwoShips) return;
  vehicle2->GetComponent<SpriteRenderer>()->color = kExplodedColor;
  vehicle2Smoke->SetActive(true);
}

void VehicleManager::FixedUpdate() {
  // Nothing to show before the first start, or once the level's objects are gone.
  if (!currentHelicopter || !vehicle) return;
  // Turns level x into bar x. If the road is 600 long and maxX plus the overrun is 300, the scale
  // is 2 and a vehicle at x 50 is shown at 100.
  const float scale = roadLength / (maxX + kRoadOverrun);
  const float heliX = currentHelicopter->transform().position().x;
  // Left of the level's origin the helicopter's marker waits at 0 instead of leaving the bar.
  helicopterIcon->anchoredPosition = {heliX > 0.0f ? scale * heliX : 0.0f, kMarkerHeight};
  vehicleIcon->anchoredPosition = {scale * vehicle->transform().position().x, kMarkerHeight};
}

// The motor is read from the first joint and handed to the others, so they
// all share the maximum torque set on the template.
void VehicleManager::SetGroundSpeed(float speed) {
  if (wheelJoints_.empty() || !wheelJoints_.front()) return;
  JointMotor2D motor = wheelJoints_.front()->motor();
  motor.motorSpeed = speed;
  for (const Ref<WheelJoint2D>& joint : wheelJoints_)
    if (joint) joint->SetMotor(motor);
}

void VehicleManager::SetMotorsRunning(bool running) {
  for (const Ref<WheelJoint2D>& joint : wheelJoints_)
    if (joint) joint->SetUseMotor(running);
}

// The sound is optional: without the tagged services object or its GlobalFunctions component, the
// click still changes gear, silently.
void VehicleManager::PlayClick() const {
  GameObject* services = Runtime::Current().FindWithTag(GlobalFunctions::kTag);
  if (!services) return;
  if (GlobalFunctions* functions = services->GetComponent<GlobalFunctions>()) functions->PlayButtonSound(0);
}

}  // namespace hh
