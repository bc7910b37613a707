#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class GameObject;
class Rigidbody2D;

// On a crate of explosives: dropped onto an explosive obstacle or a heavy
// load it goes off once, taking 20 points off the other's hit points. While
// it hangs on the hook (tagged "TempTag") it is harmless.
class BombLoadTrigger : public Component {
 public:
  static constexpr int kDamage = 20;
  static constexpr float kDestroyDelay = 0.4f;

  Ref<Rigidbody2D> bombRb;
  Ref<GameObject> currentHelicopter;
  Ref<GameObject> explosion;  // template
  bool exploded = false;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override { Touch(other); }
  void OnTriggerStay2D(Collider2D& other) override { Touch(other); }

 private:
  void Touch(Collider2D& other);
};

}  // namespace hh
