/*
 * Maps hinge settings in degrees onto a Box2D revolute joint, which works in radians. The setters
 * store the value first and then pass it to the live joint if there is one, so a setting made
 * while unconnected is picked up by the next CreateJoint.
 */
#include "HingeJoint2D.hpp"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/core/Mathf.hpp"

namespace hh {

namespace {
b2RevoluteJoint* AsHinge(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

b2Joint* HingeJoint2D::CreateJoint(b2World& world, const Frame& frame) {
  // Box2D measures body B against body A: with this body as B the angle, the
  // limits and the motor are all about this body.
  b2RevoluteJointDef def;
  def.bodyA = frame.other;
  def.bodyB = frame.own;
  def.localAnchorA = {frame.otherAnchor.x, frame.otherAnchor.y};
  def.localAnchorB = {frame.ownAnchor.x, frame.ownAnchor.y};
  // Box2D's joint angle is B minus A minus this reference. The frame holds other minus own, so the
  // sign flips: own at 30 degrees and other at 10 give 20 here, and the hinge starts at zero.
  def.referenceAngle = -frame.referenceAngle;
  def.enableLimit = useLimits_;
  // Box2D requires lower <= upper, so limits given as 45 and -10 become -10 to 45.
  def.lowerAngle = std::min(limits_.min, limits_.max) * Mathf::kDeg2Rad;
  def.upperAngle = std::max(limits_.min, limits_.max) * Mathf::kDeg2Rad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * Mathf::kDeg2Rad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  def.collideConnected = frame.collide;
  return world.CreateJoint(&def);
}

void HingeJoint2D::SetUseLimits(bool value) {
  useLimits_ = value;
  if (joint()) AsHinge(joint())->EnableLimit(value);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
  limits_ = limits;
  if (!joint()) return;
  AsHinge(joint())->SetLimits(std::min(limits.min, limits.max) * Mathf::kDeg2Rad,
                              std::max(limits.min, limits.max) * Mathf::kDeg2Rad);
}

void HingeJoint2D::SetUseMotor(bool value) {
  useMotor_ = value;
  if (joint()) AsHinge(joint())->EnableMotor(value);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  if (!joint()) return;
  AsHinge(joint())->SetMaxMotorTorque(motor.maxMotorTorque);
  AsHinge(joint())->SetMotorSpeed(motor.motorSpeed * Mathf::kDeg2Rad);
  WakeBodies();
}

float HingeJoint2D::jointAngle() const {
  return joint() ? AsHinge(joint())->GetJointAngle() * Mathf::kRad2Deg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  return joint() ? AsHinge(joint())->GetJointSpeed() * Mathf::kRad2Deg : 0.0f;
}

}  // namespace hh
