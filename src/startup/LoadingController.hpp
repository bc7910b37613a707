#pragma once
#include <memory>

#include "platform/core/AsyncOperation.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class RectTransform;
class Transform;

// Builds the next scene behind the loading screen: the level the player
// picked, or the menu when there is none (the way back out of a level).
// Turns the picture and fills the bar with the load's progress meanwhile.
class LoadingController : public Component {
 public:
  static constexpr float kTurnDegreesPerSecond = -270.0f;  // clockwise

  Transform* spinner = nullptr;
  RectTransform* progressFill = nullptr;  // stretched from the left by the progress

  void Start() override;
  void Update() override;

  // Where the loading screen leads, given the level the player is headed for.
  static const char* Destination();

 private:
  void ShowProgress(float progress);

  std::shared_ptr<AsyncOperation> load_;
};

}  // namespace hh
