#pragma once
#include <cstdint>
#include <vector>

#include "Bounds2D.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Vec2.hpp"

class b2Body;
class b2Fixture;

namespace hh {

class PhysicsWorld;
class Rigidbody2D;
class ShapeList;
class Transform;

// The shape side of physics. A collider belongs to the nearest Rigidbody2D on
// its object or above it; with none, it gets a static body of its own that
// follows its object when code moves it. Shapes follow the collider object's
// pose and scale relative to its body.
class Collider2D : public Component {
 public:
  static constexpr float kDefaultFriction = 0.4f;

  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  // Null when the collider has a static body of its own (or none yet).
  Rigidbody2D* attachedRigidbody() const { return rb_; }
  // World-space box around the shapes; an empty box at the object when it has none.
  Bounds2D bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // A trigger overlap between the two is in progress.
  bool IsTouching(const Collider2D& other) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider2D() = default;
  // Adds the shapes in the collider's local space, offset already applied.
  virtual void BuildShapes(ShapeList& shapes) const = 0;
  // For the shape settings of the derived colliders.
  void ShapeChanged();

 private:
  friend class PhysicsCallbacks;
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  b2Body* body() const;
  bool IsAttached() const { return body() != nullptr; }
  void Attach();
  void Detach();
  void Reattach();
  void CreateFixtures();
  void DestroyFixtures();
  void RebuildShapes();
  void PrepareShapes(ShapeList& shapes) const;
  void SyncFromTransform(std::vector<Collider2D*>& toReattach);
  void RememberTransform();
  // The body is going with its fixtures; forget both without touching them.
  void ForgetBody();
  void FixtureLost(b2Fixture* fixture);
  void ResetContactMaterials();

  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* rb_ = nullptr;
  b2Body* ownBody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;

  bool isTrigger_ = false;
  Vec2 offset_;
  float friction_ = kDefaultFriction;
  float bounciness_ = 0.0f;

  uint64_t transformSignature_ = 0;
  const Transform* lastParent_ = nullptr;
  Vec2 builtScale_{1.0f, 1.0f};
  int lastLayer_ = 0;
};

}  // namespace hh
