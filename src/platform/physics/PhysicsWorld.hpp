#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "RaycastHit2D.hpp"
#include "TriggerTracker.hpp"
#include "platform/core/EngineModule.hpp"
#include "platform/core/Vec2.hpp"

class b2Body;
class b2Joint;
class b2World;

namespace hh {

class Collider2D;
class ConstantForce2D;
class Joint2D;
class PhysicsCallbacks;
class Rigidbody2D;
class ShapeList;

// The physics server: one Box2D world per runtime, stepped once per fixed
// step after the components' FixedUpdate. Each step brings bodies in line with
// transforms moved by code, applies forces, steps, writes the poses back and
// then tells game code about trigger overlaps, outside any Box2D callback.
class PhysicsWorld : public EngineModule {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kAllLayers = -1;
  static constexpr Vec2 kDefaultGravity{0.0f, -9.80665f};

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current runtime's world, or null when it has none.
  static PhysicsWorld* Find();

  void FixedStep() override;

  Vec2 gravity() const;
  void SetGravity(Vec2 g);

  // Sweeps fast bodies against static ones so they cannot pass through thin
  // ground between two steps. On by default; off saves about a fifth of a
  // busy step.
  bool continuousCollision() const;
  void SetContinuousCollision(bool value);

  // Symmetric; all layers collide until told otherwise. Applies to triggers too.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetLayerCollision(int layerA, int layerB) const;

  // The first solid (non-trigger) collider on the segment from -> to whose
  // object's layer is in the mask.
  RaycastHit2D Raycast(Vec2 from, Vec2 to, int layerMask = kAllLayers) const;
  // A collider (trigger or not) containing the point, or null.
  Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers) const;

  uint64_t stepCount() const { return stepCount_; }

 private:
  friend class Collider2D;
  friend class ConstantForce2D;
  friend class Joint2D;
  friend class PhysicsCallbacks;
  friend class Rigidbody2D;

  b2World& box2d() const { return *world_; }
  b2Body* groundBody() const { return ground_; }
  ShapeList& shapeScratch() { return *shapes_; }
  TriggerTracker& triggers() { return triggers_; }

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void AddConstantForce(ConstantForce2D& force);
  void RemoveConstantForce(ConstantForce2D& force);
  void AddJoint(Joint2D& joint);
  void RemoveJoint(Joint2D& joint);
  void MarkBodyOrderDirty() { bodyOrderDirty_ = true; }

  b2Body* CreateStaticBody(Vec2 position, float degrees);
  void DestroyBody(b2Body* body);
  // Destroys without contact reports, for memory released without teardown.
  void DestroyBodyQuietly(b2Body* body);
  void DestroyJoint(b2Joint* joint);
  // Re-runs the filters of the body's contacts and looks for new ones at the
  // next step (after a joint between two bodies went, or a layer changed).
  void Refilter(b2Body* body);
  // A static shape placed or moved by code onto sleeping bodies must wake them
  // or they would never notice it.
  void WakeBodiesTouching(b2Body* body);
  // Exits caused between steps are told at once, unless a step is running.
  void FlushExits();

  void SortBodies();

  // Destroyed after the world, which keeps pointers to them.
  std::unique_ptr<PhysicsCallbacks> callbacks_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<ShapeList> shapes_;
  b2Body* ground_ = nullptr;  // the other end of joints connected to nothing
  TriggerTracker triggers_;
  std::vector<Rigidbody2D*> bodies_;  // parents before children
  std::vector<Collider2D*> colliders_;
  std::vector<ConstantForce2D*> constantForces_;
  std::vector<Joint2D*> joints_;
  std::vector<Collider2D*> reattachScratch_;
  uint32_t layerMasks_[kLayerCount];
  uint64_t stepCount_ = 0;
  bool bodyOrderDirty_ = false;
  bool inStep_ = false;
};

}  // namespace hh
