#pragma once
#include "platform/core/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class GameObject;
class HelicopterActivator;
class Rigidbody2D;

// One of a pair of electric targets. Helicopter 7 flies into its area and
// switches the lightning beam on: the beam strikes the target, and half a
// second later the target is dead, its bridge leaf is let go, and once both
// targets of the pair are dead the lose area they guard goes.
class ElectricityTrigger : public Component {
 public:
  static constexpr float kExplodeDelay = 0.5f;
  static constexpr Color kDeadColor{0.5f, 0.5f, 0.5f, 1.0f};

  Ref<GameObject> lightningEnd;  // the beam's end point, when helicopter 7 flies
  Ref<HelicopterActivator> helicopterActivator;
  Ref<Rigidbody2D> bridge;                 // template
  bool destroyed = false;
  Ref<ElectricityTrigger> secondTrigger;   // template
  Ref<GameObject> loseTrigger;             // template

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  const MethodTable* Methods() const override;

  void ObjectExplode();
};

}  // namespace hh
