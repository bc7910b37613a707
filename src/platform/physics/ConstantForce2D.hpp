#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class PhysicsWorld;
class Rigidbody2D;

// A force applied to the body on this object (or the nearest one above) at
// every physics step while enabled and the body is simulated. Game code may
// change the fields at any time; each step reads them afresh.
class ConstantForce2D : public Component {
 public:
  Vec2 force;          // world frame, at the centre of mass
  Vec2 relativeForce;  // body frame, turns with the body
  float torque = 0.0f;

  ~ConstantForce2D() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Apply();

  PhysicsWorld* world_ = nullptr;
  Ref<Rigidbody2D> body_;
};

}  // namespace hh
