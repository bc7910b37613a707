/*
 * Builds a Box2D wheel joint from the stored motor and suspension settings and keeps the two in
 * step. The setters store their value first, so it survives while there is no joint and goes into
 * the next one made; a live joint is updated as well. Angles and speeds are in degrees here and in
 * radians in Box2D.
 */
#include "WheelJoint2D.hpp"

#include <cmath>

#include <box2d/box2d.h>

#include "platform/core/Mathf.hpp"

namespace hh {

namespace {
b2WheelJoint* AsWheel(b2Joint* j) { return static_cast<b2WheelJoint*>(j); }
}  // namespace

b2Joint* WheelJoint2D::CreateJoint(b2World& world, const Frame& frame) {
  b2WheelJointDef def;
  def.bodyA = frame.own;
  def.bodyB = frame.other;
  def.localAnchorA = {frame.ownAnchor.x, frame.ownAnchor.y};
  def.localAnchorB = {frame.otherAnchor.x, frame.otherAnchor.y};
  // Box2D wants the axis in the own body's frame: a suspension angle of 90 degrees on a body
  // turned by 30 gives 60 here, which is 90 in the world again.
  float axis = suspension_.angle * Mathf::kDeg2Rad - frame.ownAngle;
  def.localAxisA = {std::cos(axis), std::sin(axis)};
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * Mathf::kDeg2Rad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  def.collideConnected = frame.collide;
  b2Joint* joint = world.CreateJoint(&def);
  ApplySpringTo(joint);
  return joint;
}

void WheelJoint2D::ApplySpringTo(b2Joint* joint) const {
  b2WheelJoint* wheel = AsWheel(joint);
  if (suspension_.frequency > 0.0f) {
    float stiffness = 0.0f, damping = 0.0f;
    // The result depends on the masses of both bodies at the time of this call.
    b2LinearStiffness(stiffness, damping, suspension_.frequency, suspension_.dampingRatio, wheel->GetBodyA(),
                      wheel->GetBodyB());
    wheel->SetStiffness(stiffness);
    wheel->SetDamping(damping);
    // Lifts the zero limits that the branch below may have left on this joint.
    wheel->EnableLimit(false);
  } else {
    // Box2D leaves a wheel without a spring free to slide; no spring here means rigid.
    wheel->SetStiffness(0.0f);
    wheel->SetDamping(0.0f);
    wheel->SetLimits(0.0f, 0.0f);
    wheel->EnableLimit(true);
  }
}

void WheelJoint2D::SetUseMotor(bool value) {
  useMotor_ = value;
  if (joint()) AsWheel(joint())->EnableMotor(value);
}

void WheelJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  if (!joint()) return;
  AsWheel(joint())->SetMaxMotorTorque(motor.maxMotorTorque);
  AsWheel(joint())->SetMotorSpeed(motor.motorSpeed * Mathf::kDeg2Rad);
  WakeBodies();
}

void WheelJoint2D::SetSuspension(JointSuspension2D suspension) {
  // Must be compared before the new value overwrites the old angle.
  bool axisChanged = suspension.angle != suspension_.angle;
  suspension_ = suspension;
  if (axisChanged) Reconnect();  // the axis is fixed in the body when the joint is made
  else if (joint()) ApplySpringTo(joint());
}

float WheelJoint2D::jointSpeed() const {
  return joint() ? AsWheel(joint())->GetJointAngularSpeed() * Mathf::kRad2Deg : 0.0f;
}

float WheelJoint2D::jointTranslation() const { return joint() ? AsWheel(joint())->GetJointTranslation() : 0.0f; }

}  // namespace hh
