/*
 * Manages the life of a Box2D joint behind a component. Enabling only registers with the world;
 * FixedStep then calls Connect on registered joints that have none, and Connect measures both
 * bodies and lets the subclass create the joint. Changes that need a new joint just drop the old
 * one, and Box2D may also take it away with a body, which arrives as JointLost.
 */
#include "Joint2D.hpp"

#include <cmath>

#include <box2d/box2d.h>

#include "PhysicsWorld.hpp"
#include "Rigidbody2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Runtime.hpp"

namespace hh {

namespace {

Vec2 Rotate(Vec2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The body's own (unwrapped) angle nearest to what its transform shows: a
// reference angle taken from wrapped transform angles could be whole turns
// off and make the joint wind the bodies back.
float BodyAngle(const b2Body& body, const Transform& t) {
  // With the body at 725 degrees and the transform showing 10, the difference is 5 and the result
  // 730, not 10.
  float current = body.GetAngle();
  return current + Mathf::DeltaAngle(current * Mathf::kRad2Deg, t.angle()) * Mathf::kDeg2Rad;
}

}  // namespace

Joint2D::~Joint2D() {
  if (world_ && joint_) world_->box2d().DestroyJoint(joint_);
  if (world_ && registered_) world_->RemoveJoint(*this);
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody2D>(); }

void Joint2D::OnEnable() {
  if (!world_) world_ = gameObject().runtime().GetModule<PhysicsWorld>();
  if (!world_) return;
  world_->AddJoint(*this);
  registered_ = true;
}

void Joint2D::OnDisable() {
  Disconnect();
  if (world_ && registered_) world_->RemoveJoint(*this);
  registered_ = false;
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  connected_ = body;
  toWorld_ = body == nullptr;
  Reconnect();
}

void Joint2D::SetAnchor(Vec2 anchor) {
  anchor_ = anchor;
  Reconnect();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
  connectedAnchor_ = anchor;
  // With auto-configuration on, Connect overwrites this value anyway, so a live joint is left
  // alone.
  if (!autoConfigure_) Reconnect();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool value) {
  autoConfigure_ = value;
  Reconnect();
}

void Joint2D::SetEnableCollision(bool value) {
  enableCollision_ = value;
  Reconnect();
}

// FixedStep connects whatever is unconnected, so several changes between two steps cost only one
// new joint.
void Joint2D::Reconnect() { Disconnect(); }

void Joint2D::Connect() {
  if (joint_ || !world_ || !IsAlive() || !isActiveAndEnabled()) return;
  Rigidbody2D* other = connected_.get();
  if (!other && !toWorld_) return;  // its body was destroyed: stay loose
  Rigidbody2D* own = attachedRigidbody();
  if (!own || own == other) return;
  b2Body* a = own->EnsureBody();
  b2Body* b = other ? other->EnsureBody() : world_->groundBody();
  if (!a || !b) return;

  const Transform& ownT = own->transform();
  Vec2 ownPosition = ownT.position();
  float ownAngle = BodyAngle(*a, ownT);
  // The ground body sits unturned at the origin, so world points serve as its local anchors.
  Vec2 otherPosition = other ? other->transform().position() : Vec2{};
  float otherAngle = other ? BodyAngle(*b, other->transform()) : 0.0f;

  Vec2 worldAnchor = transform().TransformPoint(anchor_);
  if (autoConfigure_)
    connectedAnchor_ = other ? other->transform().InverseTransformPoint(worldAnchor) : worldAnchor;
  Vec2 worldConnected = other ? other->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;

  // Anchors are offsets from the body's position with its rotation undone: a body at (2, 0) turned
  // 90 degrees with a world anchor of (2, 1) gets the local anchor (1, 0).
  Frame frame{a,
              b,
              Rotate(worldAnchor - ownPosition, -ownAngle),
              Rotate(worldConnected - otherPosition, -otherAngle),
              otherAngle - ownAngle,
              ownAngle,
              enableCollision_};
  joint_ = CreateJoint(world_->box2d(), frame);
  // PhysicsCallbacks::SayGoodbye reads this to find the component when Box2D removes the joint
  // along with a body.
  if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint2D::Disconnect() {
  if (!joint_) return;
  b2Joint* j = joint_;
  joint_ = nullptr;
  // The world also lets the two bodies find each other's contacts again.
  world_->DestroyJoint(j);
}

// Box2D is already destroying the joint here, so the pointer is only dropped. The component stays
// registered and Connect is tried again next step.
void Joint2D::JointLost() { joint_ = nullptr; }

void Joint2D::WakeBodies() const {
  if (!joint_) return;
  joint_->GetBodyA()->SetAwake(true);
  joint_->GetBodyB()->SetAwake(true);
}

}  // namespace hh
