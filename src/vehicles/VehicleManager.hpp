#pragma once
#include <array>
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/render/Sprite.hpp"

namespace hh {

class Button;
class GameObject;
class Image;
class ItemsManager;
class JeepTrigger;
class RectTransform;
class Rigidbody2D;
class UIManager;
class WheelJoint2D;

// Drives the level's vehicle: trucks and the jeep by their wheel motors,
// ships by velocity, the train by handing over. Owns the speed-up button and
// the start area that starts the level, and moves the progress-bar markers.
class VehicleManager : public Component {
 public:
  static constexpr int kTruck = 1;
  static constexpr int kShip = 2;
  static constexpr int kJeep = 3;
  static constexpr int kTwoShips = 4;
  static constexpr int kTrain = 5;

  Ref<UIManager> uiManager;        // scene
  Ref<ItemsManager> itemsManager;  // scene
  int type = 0;
  Ref<GameObject> vehicle;
  Ref<GameObject> vehicleSmoke;
  Ref<GameObject> vehicle2;
  Ref<GameObject> vehicle2Smoke;
  Ref<Rigidbody2D> shipRb;
  Ref<Rigidbody2D> ship2Rb;
  bool vehicleActive = false;
  std::array<float, 3> groundVelocities{-100.0f, -250.0f, -400.0f};
  int wheelCount = 0;
  Vec2 currentVelocity{};
  std::array<Vec2, 3> shipVelocities{Vec2{1.0f, 0.0f}, Vec2{1.6f, 0.0f}, Vec2{2.2f, 0.0f}};
  Ref<Button> speedUpButton;  // scene
  Color buttonPressedColor{0.0f, 0.64f, 0.216f, 1.0f};
  Color buttonBaseColor;  // scene
  int vehicleGear = 0;
  Ref<Image> secondArrowImage;          // scene
  std::array<Sprite, 5> vehicleIcons;   // scene
  Ref<RectTransform> vehicleIcon;       // scene
  Ref<RectTransform> helicopterIcon;    // scene
  float roadLength = 0.0f;
  Ref<GameObject> currentHelicopter;
  float maxX = 0.0f;
  std::vector<JeepTrigger*> jeepTriggers;

  // Where the markers ride on the progress bar, and how far past the level's
  // right border the bar runs out.
  static constexpr float kMarkerHeight = 10.0f;
  static constexpr float kRoadOverrun = 8.0f;
  // A wheel body braked this hard stops its vehicle within a few steps.
  static constexpr float kWheelBrakeDrag = 100.0f;
  static constexpr Color kExplodedColor{0.4f, 0.4f, 0.4f, 1.0f};

  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  const MethodTable* Methods() const override;

  void RunOnStart();
  void VehicleGo();
  Routine ShipRun();
  void SpeedUpButton();
  void VehicleStop();
  void ExplodeVehicle();

 private:
  bool DrivesOnWheels() const { return type == kTruck || type == kJeep; }
  bool IsShip() const { return type == kShip || type == kTwoShips; }
  void SetGroundSpeed(float speed);
  void SetMotorsRunning(bool running);
  void PlayClick() const;

  // The vehicle's first wheelCount wheel joints, taken at each start.
  std::vector<Ref<WheelJoint2D>> wheelJoints_;
};

}  // namespace hh
