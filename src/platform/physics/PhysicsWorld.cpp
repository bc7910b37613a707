/*
 * Runs the fixed step and keeps the lists, layer table and queries around it. Components register
 * raw pointers here and must remove them before they die. In a step, bodies begin with parents
 * first, colliders sync and reattach, unconnected joints connect and constant forces apply; then
 * Box2D advances, bodies finish and trigger events go out. Layer changes and removed joints
 * refilter the affected bodies, so that the next step works with the right pairs.
 */
#include "PhysicsWorld.hpp"

#include <algorithm>

#include <box2d/box2d.h>

#include "Collider2D.hpp"
#include "ConstantForce2D.hpp"
#include "Joint2D.hpp"
#include "PhysicsCallbacks.hpp"
#include "Rigidbody2D.hpp"
#include "ShapeList.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"

namespace hh {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr uint32_t kAllBits = 0xFFFFFFFFu;
constexpr size_t kExpectedBodies = 512;
constexpr size_t kExpectedJoints = 64;
constexpr float kPointQueryHalfSize = 0.001f;

bool ValidLayer(int layer) { return layer >= 0 && layer < PhysicsWorld::kLayerCount; }

bool InMask(int layerMask, int layer) {
  // The cast makes -1 read as all 32 bits set. A mask of 5, binary 101, accepts layers 0 and 2.
  return ValidLayer(layer) && ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

class ClosestSolidHit : public b2RayCastCallback {
 public:
  ClosestSolidHit(int layerMask, float length) : mask_(layerMask), length_(length) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    // Returning -1 tells Box2D to ignore this fixture and carry on with the ray unshortened.
    if (fixture->IsSensor()) return -1.0f;
    Collider2D* c = PhysicsCallbacks::ColliderOf(fixture);
    if (!c || !InMask(mask_, c->gameObject().layer)) return -1.0f;
    // Box2D reports hits in no fixed order, so a later, closer one overwrites this. The fraction
    // scales to a distance: 0.25 of a 10 unit ray is 2.5.
    hit = {c, {point.x, point.y}, {normal.x, normal.y}, fraction * length_, fraction};
    return fraction;  // only closer hits from here on
  }
  RaycastHit2D hit;

 private:
  int mask_;
  float length_;
};

class FirstContaining : public b2QueryCallback {
 public:
  FirstContaining(b2Vec2 point, int layerMask) : point_(point), mask_(layerMask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = PhysicsCallbacks::ColliderOf(fixture);
    // The query matches bounding boxes only, so TestPoint must confirm the real shape. Returning
    // true continues the search; false below ends it.
    if (!c || !InMask(mask_, c->gameObject().layer) || !fixture->TestPoint(point_)) return true;
    found = c;
    return false;
  }
  Collider2D* found = nullptr;

 private:
  b2Vec2 point_;
  int mask_;
};

class WakeDynamic : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    b2Body* b = fixture->GetBody();
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    return true;
  }
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : callbacks_(std::make_unique<PhysicsCallbacks>(*this)),
      world_(std::make_unique<b2World>(ToB2(kDefaultGravity))),
      shapes_(std::make_unique<ShapeList>()) {
  world_->SetContactListener(callbacks_.get());
  world_->SetContactFilter(callbacks_.get());
  world_->SetDestructionListener(callbacks_.get());
  b2BodyDef def;
  def.type = b2_staticBody;
  ground_ = world_->CreateBody(&def);
  std::fill(std::begin(layerMasks_), std::end(layerMasks_), kAllBits);
  bodies_.reserve(kExpectedBodies);
  colliders_.reserve(kExpectedBodies);
  constantForces_.reserve(kExpectedJoints);
  joints_.reserve(kExpectedJoints);
  reattachScratch_.reserve(kExpectedJoints);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Find() {
  return Runtime::HasCurrent() ? Runtime::Current().GetModule<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::FixedStep() {
  const float dt = Time::fixedDeltaTime();
  inStep_ = true;
  // Must come before BeginStep, since a body added or moved in the hierarchy may stand ahead of
  // its parent.
  if (bodyOrderDirty_) SortBodies();
  for (Rigidbody2D* rb : bodies_) rb->BeginStep(dt);
  reattachScratch_.clear();
  for (Collider2D* c : colliders_) c->SyncFromTransform(reattachScratch_);
  // Reattaching waits until the pass over all colliders is done.
  for (Collider2D* c : reattachScratch_) c->Reattach();
  // Joints measure their anchors from the current poses, so they connect after bodies and
  // colliders have synced and before the solver runs.
  for (Joint2D* j : joints_)
    if (!j->isConnected()) j->Connect();
  for (ConstantForce2D* f : constantForces_) f->Apply();

  world_->Step(dt, kVelocityIterations, kPositionIterations);
  ++stepCount_;

  for (Rigidbody2D* rb : bodies_) rb->EndStep();
  // Cleared before delivery, so that FlushExits is no longer held back when game code reacts to
  // the events.
  inStep_ = false;
  triggers_.DeliverStep();
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) {
  world_->SetGravity(ToB2(g));
  // Sleeping bodies are skipped by the solver and would hang where they are under the new gravity.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

bool PhysicsWorld::continuousCollision() const { return world_->GetContinuousPhysics(); }

void PhysicsWorld::SetContinuousCollision(bool value) { world_->SetContinuousPhysics(value); }

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  // An unchanged setting returns here and spares refiltering every body in the world.
  if (GetLayerCollision(layerA, layerB) == collide) return;
  if (collide) {
    // Both rows are written to keep the table symmetric: layers 3 and 5 set bit 5 in row 3 and bit
    // 3 in row 5.
    layerMasks_[layerA] |= 1u << layerB;
    layerMasks_[layerB] |= 1u << layerA;
  } else {
    layerMasks_[layerA] &= ~(1u << layerB);
    layerMasks_[layerB] &= ~(1u << layerA);
  }
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) Refilter(b);
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
  return ((layerMasks_[layerA] >> layerB) & 1u) != 0;
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 from, Vec2 to, int layerMask) const {
  float length = (to - from).Length();
  if (!(length > 0.0f)) return {};  // Box2D asserts on an empty ray
  ClosestSolidHit callback(layerMask, length);
  world_->RayCast(&callback, ToB2(from), ToB2(to));
  return callback.hit;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) const {
  // The tiny box only gathers candidates; FirstContaining tests the exact point.
  b2AABB box;
  box.lowerBound = {point.x - kPointQueryHalfSize, point.y - kPointQueryHalfSize};
  box.upperBound = {point.x + kPointQueryHalfSize, point.y + kPointQueryHalfSize};
  FirstContaining callback(ToB2(point), layerMask);
  world_->QueryAABB(&callback, box);
  return callback.found;
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
  bodies_.push_back(&body);
  bodyOrderDirty_ = true;
}

// Erasing keeps the remaining order, so unlike AddBody this needs no new sort.
void PhysicsWorld::RemoveBody(Rigidbody2D& body) { std::erase(bodies_, &body); }

void PhysicsWorld::AddCollider(Collider2D& collider) { colliders_.push_back(&collider); }

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
  std::erase(colliders_, &collider);
  // The scratch list holds its pointers until the next step clears it, so the collider must leave
  // it as well.
  std::erase(reattachScratch_, &collider);
}

void PhysicsWorld::AddConstantForce(ConstantForce2D& force) { constantForces_.push_back(&force); }

void PhysicsWorld::RemoveConstantForce(ConstantForce2D& force) { std::erase(constantForces_, &force); }

void PhysicsWorld::AddJoint(Joint2D& joint) { joints_.push_back(&joint); }

void PhysicsWorld::RemoveJoint(Joint2D& joint) { std::erase(joints_, &joint); }

void PhysicsWorld::SortBodies() {
  // Counts all transform ancestors, not just those with bodies: a root gives 0 and its grandchild
  // 2. A parent therefore sorts ahead of its descendants, and the stable sort keeps equal depths
  // in their existing order.
  auto depth = [](const Rigidbody2D* rb) {
    int d = 0;
    for (const Transform* t = rb->transform().parent(); t; t = t->parent()) ++d;
    return d;
  };
  std::stable_sort(bodies_.begin(), bodies_.end(),
                   [&](const Rigidbody2D* a, const Rigidbody2D* b) { return depth(a) < depth(b); });
  for (Rigidbody2D* rb : bodies_) rb->RefreshNesting();
  bodyOrderDirty_ = false;
}

b2Body* PhysicsWorld::CreateStaticBody(Vec2 position, float degrees) {
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = ToB2(position);
  def.angle = degrees * Mathf::kDeg2Rad;
  return world_->CreateBody(&def);
}

void PhysicsWorld::DestroyBody(b2Body* body) { world_->DestroyBody(body); }

void PhysicsWorld::DestroyBodyQuietly(b2Body* body) {
  // Destroying a body ends its contacts, and Box2D reports those through EndContact during the
  // call; the flag holds them back.
  callbacks_->muted = true;
  world_->DestroyBody(body);
  callbacks_->muted = false;
}

void PhysicsWorld::DestroyJoint(b2Joint* joint) {
  // The bodies are read first because the joint's memory is gone after DestroyJoint. They are
  // refiltered because the joint may have kept them from colliding.
  b2Body* a = joint->GetBodyA();
  b2Body* b = joint->GetBodyB();
  world_->DestroyJoint(joint);
  Refilter(a);
  Refilter(b);
}

void PhysicsWorld::Refilter(b2Body* body) {
  if (!body->GetFixtureList()) return;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
  // Setting the pose it already has makes Box2D look for new pairs at the
  // start of the next step instead of the end of it.
  body->SetTransform(body->GetPosition(), body->GetAngle());
}

void PhysicsWorld::WakeBodiesTouching(b2Body* body) {
  // A disabled body has no broad-phase entries, so its fixtures have no boxes to ask for.
  // Otherwise each child of a shape has its own box, such as one per segment of a chain.
  if (!body->IsEnabled()) return;
  WakeDynamic callback;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&callback, f->GetAABB(i));
}

void PhysicsWorld::FlushExits() {
  // During a step the exits stay with the tracker, and DeliverStep runs once the step is over.
  if (!inStep_) triggers_.DeliverExits();
}

}  // namespace hh
