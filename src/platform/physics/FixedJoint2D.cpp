/*
 * Turns the frame worked out by Joint2D into a rigid Box2D weld, whose reference angle preserves
 * the relative turn the bodies had on connecting.
 */
#include "FixedJoint2D.hpp"

#include <box2d/box2d.h>

namespace hh {

b2Joint* FixedJoint2D::CreateJoint(b2World& world, const Frame& frame) {
  b2WeldJointDef def;
  def.bodyA = frame.own;
  def.bodyB = frame.other;
  def.localAnchorA = {frame.ownAnchor.x, frame.ownAnchor.y};
  def.localAnchorB = {frame.otherAnchor.x, frame.otherAnchor.y};
  def.referenceAngle = frame.referenceAngle;
  def.stiffness = 0.0f;  // rigid, no spring
  def.damping = 0.0f;
  def.collideConnected = frame.collide;
  return world.CreateJoint(&def);
}

}  // namespace hh
