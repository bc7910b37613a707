#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"

class b2Body;
class b2Joint;
class b2World;

namespace hh {

class PhysicsWorld;
class Rigidbody2D;

// Base of the joints. A joint ties the body of its own object (or the nearest
// one above) to `connectedBody`, or to the world when that is set to null.
// `anchor` is a point in this object's local space; `connectedAnchor` one in
// the connected body's object (in world space when connected to the world).
// With autoConfigureConnectedAnchor the connected anchor is taken, each time
// the joint connects, as wherever the anchor is at that moment, so nothing
// jumps. The joint exists while the component is enabled and active.
//
// A joint connects (and re-connects after a change of body or anchors) at the
// start of the next physics step, once bodies have taken up the poses code gave
// their transforms; so `AddComponent` then `SetConnectedBody` makes one joint,
// not a passing one to the world first.
class Joint2D : public Component {
 public:
  ~Joint2D() override;

  Rigidbody2D* connectedBody() const { return connected_.get(); }
  // If the connected body is later
  // destroyed, the joint stays loose (it does not fall back to the world).
  void SetConnectedBody(Rigidbody2D* body);
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool value);
  // Whether the two joined bodies still collide with (and report triggers to)
  // each other. Off by default.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool value);

  Rigidbody2D* attachedRigidbody() const;
  bool isConnected() const { return joint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Joint2D() = default;

  // Where the joint sits on each body, in that body's frame, and how the two
  // were turned relative to each other when it connected.
  struct Frame {
    b2Body* own;
    b2Body* other;  // the world's ground body when not connected to a body
    Vec2 ownAnchor;
    Vec2 otherAnchor;
    float referenceAngle;  // rad, other minus own
    float ownAngle;        // rad, world
    bool collide;
  };
  virtual b2Joint* CreateJoint(b2World& world, const Frame& frame) = 0;
  b2Joint* joint() const { return joint_; }
  // A sleeping body would not notice a new motor setting.
  void WakeBodies() const;
  // For settings that only take effect when the joint is made: drops the
  // joint, to be made anew at the next step.
  void Reconnect();

 private:
  friend class PhysicsCallbacks;
  friend class PhysicsWorld;

  void Connect();
  void Disconnect();
  void JointLost();

  PhysicsWorld* world_ = nullptr;
  b2Joint* joint_ = nullptr;
  Ref<Rigidbody2D> connected_;
  bool toWorld_ = true;  // connectedBody was null on purpose
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConfigure_ = true;
  bool enableCollision_ = false;
  bool registered_ = false;
};

}  // namespace hh
