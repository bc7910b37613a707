#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Vec2.hpp"

class b2Body;

namespace hh {

class Collider2D;
class PhysicsWorld;
class Transform;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

// A simulated body. Its shapes are the colliders on its object and on child
// objects that have no body of their own. Positions are world units, angles
// degrees counter-clockwise, forces newtons, torques newton-metres.
class Rigidbody2D : public Component {
 public:
  static constexpr float kDefaultAngularDrag = 0.05f;

  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  BodyType bodyType() const { return type_; }
  void SetBodyType(BodyType type);
  // Set directly; the shapes only decide where the centre of mass lies and
  // how the mass spreads for turning.
  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // A body that is not simulated keeps its place and touches nothing.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool value);

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  Vec2 position() const;
  float rotation() const;  // degrees, not wrapped
  Vec2 worldCenterOfMass() const;
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  // Over the next step, pushing what is in the way (meant for kinematic bodies).
  void MovePosition(Vec2 target);
  void MoveRotation(float degrees);

  // A force acts over the next step, an impulse changes the velocity at once.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);

  bool IsAwake() const;
  void WakeUp();

  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  friend class ConstantForce2D;
  friend class Joint2D;
  friend class PhysicsWorld;

  b2Body* body() const { return body_; }
  b2Body* EnsureBody();
  void ApplyActivity();
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);
  void ClaimColliders();
  void ClaimColliders(GameObject& object);
  void RefreshMass();
  void RefreshNesting();
  void TeleportToTransform();
  // Called by the world around Box2D's step.
  void BeginStep(float dt);
  void EndStep();
  void RememberTransform();

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;

  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = kDefaultAngularDrag;
  float gravityScale_ = 1.0f;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  Vec2 initialVelocity_;
  float initialAngularVelocity_ = 0.0f;  // rad/s

  // What the transform looked like when physics last wrote or read it.
  uint64_t transformSignature_ = 0;
  const Transform* lastParent_ = nullptr;
  Vec2 builtScale_{1.0f, 1.0f};
  Vec2 writtenPosition_;
  float writtenAngle_ = 0.0f;  // rad
  bool nested_ = false;        // below another body, so it moves when that one is written

  // A move over the next step.
  bool moveLinear_ = false;
  bool moveAngular_ = false;
  Vec2 moveTarget_;
  float moveTargetAngle_ = 0.0f;  // rad
  bool moving_ = false;
  Vec2 velocityBeforeMove_;
  Vec2 velocityOfMove_;
  float angularBeforeMove_ = 0.0f;
  float angularOfMove_ = 0.0f;
};

}  // namespace hh
