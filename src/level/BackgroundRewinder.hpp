#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class GameObject;

// Carries a level's row of scenery packages (its children) sideways at a
// fraction of the followed object's x, so that the row reads as a slow middle
// layer between the backdrops and the terrain. A package placed at x0 is seen
// at x0 + X / kSlowdown, which the level builder allows for when it lays out
// the row.
class BackgroundRewinder : public Component {
 public:
  static constexpr float kSlowdown = 1.8f;

  Ref<GameObject> currentObject;  // set by the camera to what it follows
  Vec2 currentPos{};
  Vec2 startPos{};
  // The helicopter model current when the level root is built; the level
  // builder sets it from the helicopter driver.
  Ref<GameObject> helicopter;

  void Start() override;
  void FixedUpdate() override;
  void SetNewTargetObject(GameObject* newTarget);
};

}  // namespace hh
