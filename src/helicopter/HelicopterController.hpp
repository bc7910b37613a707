#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class AudioSource;
class ConstantForce2D;
class FixedJoint2D;
class GameObject;
class HandlerTrigger;
class Transform;
class UIManager;

// On the root of every helicopter model: the model's own parts, and the crash
// rule that ends the level when the model touches a vehicle or an obstacle.
class HelicopterController : public Component {
 public:
  Ref<UIManager> uiManager;  // set by the driver after instantiating
  Ref<FixedJoint2D> loadJoint;
  Ref<GameObject> smokeObject;
  Ref<GameObject> explodeObject;
  AudioSource* helicopterSound = nullptr;
  float accelerationForce = 0.0f;
  Ref<HandlerTrigger> handlerTrigger;
  Ref<ConstantForce2D> constantForce;
  Ref<GameObject> lightningObject;
  Ref<GameObject> bombSpawn;
  Ref<GameObject> bulletSpawn;
  Ref<GameObject> rocketSpawn;
  Ref<FixedJoint2D> rocketJoint;
  bool helicopterRun = true;

  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void ShowWreck();
};

}  // namespace hh
