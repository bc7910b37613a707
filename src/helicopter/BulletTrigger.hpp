#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class GameObject;
class Rigidbody2D;

// A machine-gun bullet of helicopter 9: a light slug pushed right from where
// it leaves the gun, until it hits an explosive obstacle or the play area ends.
class BulletTrigger : public Component {
 public:
  // Per second of frames; about the bullet's weight upward, so it flies flat.
  static constexpr Vec2 kPush{5.0f, 0.5f};
  static constexpr float kDestroyDelay = 0.1f;

  Ref<Rigidbody2D> bulletRb;  // template
  Ref<GameObject> currentHelicopter;
  Ref<GameObject> explosion;  // template: a puff of sparks where it hits
  bool exploded = false;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  const MethodTable* Methods() const override;

  Routine BulletOut();

 private:
  float helicopterX_ = 0.0f;
};

}  // namespace hh
