#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class GameObject;
class Rigidbody2D;

// A rocket of helicopter 11. It hangs on the helicopter until fired, drops
// free, and lights its motor once it has fallen clear of the helicopter; it
// flies right, climbing a little, until it hits an explosive obstacle or
// leaves the play area.
class RocketTrigger : public Component {
 public:
  // The motor's push per second of frames: about the rocket's weight upward
  // and a strong shove forward.
  static constexpr Vec2 kThrust{150.0f, 59.13325f};
  static constexpr float kDestroyDelay = 0.8f;

  Ref<GameObject> smoke;       // template: the exhaust, inactive until launch
  Ref<Rigidbody2D> rocketRb;   // template
  Ref<GameObject> currentHelicopter;
  Ref<GameObject> explosion;   // template: inactive until impact; its sound is the rocket's
  bool exploded = false;
  bool isUsed = false;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  const MethodTable* Methods() const override;

  Routine RocketOut();

 private:
  // Where the helicopter was last seen: a rocket fired just before a crash
  // still knows when it has left the play area.
  float helicopterX_ = 0.0f;
};

}  // namespace hh
