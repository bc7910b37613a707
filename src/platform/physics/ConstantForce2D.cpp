#include "ConstantForce2D.hpp"

#include <box2d/box2d.h>

#include "PhysicsWorld.hpp"
#include "Rigidbody2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"

namespace hh {

// Reached without OnDisable only when the runtime is torn down.
ConstantForce2D::~ConstantForce2D() {
  if (world_) world_->RemoveConstantForce(*this);
}

void ConstantForce2D::OnEnable() {
  if (!world_) world_ = gameObject().runtime().GetModule<PhysicsWorld>();
  if (world_) world_->AddConstantForce(*this);
}

void ConstantForce2D::OnDisable() {
  if (world_) world_->RemoveConstantForce(*this);
}

void ConstantForce2D::Apply() {
  if (!body_) body_ = gameObject().GetComponentInParent<Rigidbody2D>();
  if (!body_) return;
  b2Body* b = body_->body();
  if (!b || !b->IsEnabled() || b->GetType() != b2_dynamicBody) return;
  b2Vec2 total = b2Vec2(force.x, force.y) + b2Mul(b->GetTransform().q, b2Vec2(relativeForce.x, relativeForce.y));
  // A constant push keeps the body awake, as it would never come to rest.
  if (total.x != 0.0f || total.y != 0.0f) b->ApplyForceToCenter(total, true);
  if (torque != 0.0f) b->ApplyTorque(torque, true);
}

}  // namespace hh
