#pragma once
#include <box2d/box2d.h>

namespace hh {

class Collider2D;
class PhysicsWorld;

// Box2D's hooks into the world: contact reports (only collected here, since
// the world is locked while they run), the layer filter, and notice of joints
// that Box2D removes along with a body.
class PhysicsCallbacks : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  explicit PhysicsCallbacks(PhysicsWorld& world) : world_(world) {}

  static Collider2D* ColliderOf(const b2Fixture* fixture);

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

  // While set, contact ends are not reported: used when a collider's memory
  // is going away without its usual teardown.
  bool muted = false;

 private:
  PhysicsWorld& world_;
};

}  // namespace hh
