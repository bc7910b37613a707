#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class GameObject;
class Rigidbody2D;

// A bomb of helicopter 8: it falls from under the helicopter, drifting a
// little forward, and goes off on an explosive obstacle. It also goes off on
// the ground or the water, harmlessly, rather than sinking out of sight.
class BombTrigger : public Component {
 public:
  static constexpr Vec2 kPush{2.5f, 0.98f};  // per second of frames
  static constexpr float kDestroyDelay = 0.4f;

  Ref<Rigidbody2D> bombRb;    // template
  Ref<GameObject> explosion;  // template; its sound is the bomb's
  bool exploded = false;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  const MethodTable* Methods() const override;

  Routine BombOut();

 private:
  void Explode(bool hit);
};

}  // namespace hh
