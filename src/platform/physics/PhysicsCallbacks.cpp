/*
 * Links Box2D's events to the game's components by reading the owner from the user data of
 * fixtures and joints. Contacts that involve a sensor go to the world's trigger tracker, pair
 * filtering follows the layer table, and owners are told when their joint or fixture is destroyed
 * with its body.
 */
#include "PhysicsCallbacks.hpp"

#include "Collider2D.hpp"
#include "Joint2D.hpp"
#include "PhysicsWorld.hpp"
#include "platform/core/GameObject.hpp"

namespace hh {

Collider2D* PhysicsCallbacks::ColliderOf(const b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

void PhysicsCallbacks::BeginContact(b2Contact* contact) {
  if (muted || !(contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())) return;
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a && b) world_.triggers_.ContactBegan(*a, *b);
}

void PhysicsCallbacks::EndContact(b2Contact* contact) {
  if (muted || !(contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())) return;
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  if (a && b) world_.triggers_.ContactEnded(*a, *b);
}

bool PhysicsCallbacks::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  Collider2D* a = ColliderOf(fixtureA);
  Collider2D* b = ColliderOf(fixtureB);
  // A fixture without a collider has no layer to look up, so it collides with everything.
  if (!a || !b) return true;
  return world_.GetLayerCollision(a->gameObject().layer, b->gameObject().layer);
}

void PhysicsCallbacks::SayGoodbye(b2Joint* joint) {
  // Box2D frees the joint itself after this call, so the owner must only forget it.
  if (auto* owner = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) owner->JointLost();
}

void PhysicsCallbacks::SayGoodbye(b2Fixture* fixture) {
  if (Collider2D* c = ColliderOf(fixture)) c->FixtureLost(fixture);
}

}  // namespace hh
