#pragma once
#include <array>
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class Button;
class GameObject;
class Image;
class SpriteRenderer;
class VehicleManager;
class WheelJoint2D;

// On the train template. The train is not driven by the vehicle manager: it
// runs by itself for as long as it has coal to burn, whether or not the level
// clock has started, burning faster in the higher gears, and shows its coal on
// a gauge of ten stripes, its smoke and the speed-up button only while it runs.
// The vehicle manager hands it the speed-up clicks and blocks it for good when
// the level ends.
class TrainController : public Component {
 public:
  static constexpr int kDrivenWheels = 3;
  static constexpr int kGaugeStripes = 10;  // one per tenth of a full load of coal

  // A fuel unit lasts this many wheel degrees: 1.5 s at the first gear's -100.
  static constexpr float kDegreesPerFuelUnit = 150.0f;

  // Standing, the wheels are braked this hard, so that a train out of coal
  // (or stopped at the end of the level) comes to a halt instead of rolling
  // on with its motors off; running, they turn freely for the motors.
  static constexpr float kStandingWheelDrag = 20.0f;

  static inline TrainController* TrainControllerScript = nullptr;

  int fuel = 0;  // template: the coal the train starts with
  std::array<Ref<WheelJoint2D>, kDrivenWheels> wheels;
  float counter = 0.0f;
  std::vector<SpriteRenderer*> stripes;  // template
  int currentStrip = 0;
  Ref<GameObject> smoke;  // template: the running smoke
  bool block = false;
  Ref<VehicleManager> vehicleManager;
  float pom = 0.0f;
  Ref<Button> speedUpButton;
  Color buttonPressedColor{0.0f, 0.64f, 0.216f, 1.0f};
  Color buttonBaseColor;  // template
  int vehicleGear = 0;
  Ref<Image> secondArrowImage;

  void FixedUpdate() override;
  void OnDestroy() override;

  void SetParameters(VehicleManager* manager);
  void SpeedUpButton();

 private:
  void SetMotorSpeed(float speed);
  void Run();
  void StandStill();
  void SetMotorsRunning(bool running);
};

}  // namespace hh
