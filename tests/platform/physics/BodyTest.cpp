/*
 * Checks how a Rigidbody2D answers to mass, forces, frozen rotation, moved transforms and being
 * added or removed late. The scene's helpers build the objects, Steps advances time by 0.02 s a
 * step, and the results are read from the body or from its transform. Several tests switch gravity
 * off first, so that only the force or velocity under test moves the body. Tests that loop over
 * cases destroy the body at the end of each pass, since all passes share one world.
 */
#include <cmath>

#include "PhysicsScene.hpp"
#include "platform/physics/ConstantForce2D.hpp"

namespace hh::testing {
namespace {

constexpr float kHelicopterMass = 5.3f;
constexpr Vec2 kHoverLift{0.0f, 51.97525f};  // 5.3 kg against standard gravity

using BodyTest = PhysicsScene;

TEST_F(BodyTest, LiftHoldsTheMassThatWasSetAndNoOther) {
  struct Case {
    float mass;
    float minRise, maxRise;
  };
  // Over 100 steps (2 s): balanced stays put; lighter climbs at (51.97525 / 4 - 9.80665) m/s².
  for (Case c : {Case{kHelicopterMass, -1e-3f, 1e-3f}, Case{4.0f, 6.0f, 6.8f}}) {
    GameObject* heli = Box("heli", {0.0f, 10.0f}, {2.0f, 1.0f}, c.mass);
    // A hook trigger hanging well below must not shift the centre of mass.
    GameObject* hook = rt.CreateObject("hook", &heli->transform());
    hook->transform().SetLocalPosition({0.0f, -3.0f});
    auto* hookShape = hook->AddComponent<CircleCollider2D>();
    hookShape->SetTrigger(true);
    heli->AddComponent<ConstantForce2D>()->force = kHoverLift;
    Steps(100);
    // With mass 4 the net acceleration is 12.994 - 9.807 = 3.187 m/s², and over 2 s that gives
    // about 3.187 * 2² / 2 = 6.4 m, inside the range 6.0 to 6.8.
    float rise = heli->transform().position().y - 10.0f;
    EXPECT_GE(rise, c.minRise) << "mass " << c.mass;
    EXPECT_LE(rise, c.maxRise) << "mass " << c.mass;
    EXPECT_NEAR(heli->transform().angle(), 0.0f, 1e-3f);
    Destroy(heli);
  }
}

TEST_F(BodyTest, MassIsAsSetWhileTheCentreComesFromSolidShapes) {
  world->SetGravity({0.0f, 0.0f});
  GameObject* body = Box("body", {0.0f, 0.0f}, {2.0f, 2.0f}, 5.0f);
  GameObject* side = rt.CreateObject("side", &body->transform());
  side->transform().SetLocalPosition({4.0f, 0.0f});
  side->AddComponent<BoxCollider2D>()->SetSize({2.0f, 2.0f});
  GameObject* sensor = rt.CreateObject("sensor", &body->transform());
  sensor->transform().SetLocalPosition({0.0f, -10.0f});
  sensor->AddComponent<BoxCollider2D>()->SetTrigger(true);

  auto* rb = body->GetComponent<Rigidbody2D>();
  // Two solid 2 x 2 boxes of equal area sit at x = 0 and x = 4, so the centre is at x = 2. If the
  // sensor counted, it would pull y below 0.
  EXPECT_NEAR(rb->worldCenterOfMass().x, 2.0f, 1e-4f);
  EXPECT_NEAR(rb->worldCenterOfMass().y, 0.0f, 1e-4f);
  rb->AddForce({10.0f, 0.0f}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);  // 10 N·s on 5 kg
  // The old velocity is cleared so that the same impulse can be measured alone: 10 N·s on 2 kg
  // gives 5 m/s.
  rb->SetMass(2.0f);
  rb->SetVelocity({});
  rb->AddForce({10.0f, 0.0f}, ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-4f);
}

TEST_F(BodyTest, ForceActsOverOneStep) {
  world->SetGravity({0.0f, 0.0f});
  auto* rb = Box("b", {0.0f, 0.0f}, {1.0f, 1.0f}, 2.0f)->GetComponent<Rigidbody2D>();
  rb->AddForce({100.0f, 0.0f});
  // A plain force is only gathered here and changes the velocity during the next step, while the
  // impulses in the test above show up at once.
  EXPECT_EQ(rb->velocity().x, 0.0f);
  Steps(1);
  // 100 N on 2 kg for 0.02 s gives 1 m/s. The second step must leave that value unchanged.
  EXPECT_NEAR(rb->velocity().x, 100.0f / 2.0f * kStep, 1e-4f);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 100.0f / 2.0f * kStep, 1e-4f) << "a force must not linger past its step";
}

TEST_F(BodyTest, FreezeRotationKeepsTheBodyUpright) {
  world->SetGravity({0.0f, 0.0f});
  for (bool frozen : {true, false}) {
    GameObject* o = Box("b", {0.0f, 0.0f}, {2.0f, 1.0f});
    auto* rb = o->GetComponent<Rigidbody2D>();
    rb->SetFreezeRotation(frozen);
    // The push acts 1 m to the right of the centre, so it turns the body as well as lifting it.
    // With mass 1 the impulse of 50 gives 50 m/s upwards.
    rb->AddForceAtPosition({0.0f, 50.0f}, {1.0f, 0.0f}, ForceMode::Impulse);
    rb->AddTorque(20.0f);
    Steps(10);
    if (frozen) {
      EXPECT_EQ(o->transform().angle(), 0.0f);
      EXPECT_NEAR(rb->velocity().y, 50.0f, 1e-3f) << "the push still moves it";
    } else {
      EXPECT_GT(o->transform().angle(), 5.0f);
    }
    // The tolerance is zero: switching the freeze on or off must leave the mass exactly as it was
    // set.
    EXPECT_NEAR(rb->mass(), 1.0f, 0.0f);
    Destroy(o);
  }
}

TEST_F(BodyTest, CodeMovingATransformTeleportsTheBodyAndKeepsItsVelocity) {
  world->SetGravity({0.0f, 0.0f});
  GameObject* o = Box("b", {0.0f, 0.0f}, {1.0f, 1.0f});
  auto* rb = o->GetComponent<Rigidbody2D>();
  rb->SetVelocity({3.0f, 0.0f});
  Steps(5);
  o->transform().SetPosition({10.0f, 5.0f});
  o->transform().SetAngle(90.0f);
  Steps(1);
  // The step starts from the new place and still applies the old velocity: 10 + 3 * 0.02 = 10.06.
  EXPECT_NEAR(rb->position().x, 10.0f + 3.0f * kStep, 1e-4f);
  EXPECT_NEAR(rb->position().y, 5.0f, 1e-4f);
  EXPECT_NEAR(rb->rotation(), 90.0f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-4f);

  // A collider without a body follows its object too.
  GameObject* wall = rt.CreateObject("wall");
  wall->AddComponent<BoxCollider2D>();
  wall->transform().SetPosition({0.0f, 20.0f});
  Steps(1);
  // The ray comes straight down onto a box of default size, whose top is half a unit above its
  // centre at y = 20.
  RaycastHit2D hit = world->Raycast({0.0f, 30.0f}, {0.0f, 0.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "wall");
  EXPECT_NEAR(hit.point.y, 20.5f, 0.02f);
}

TEST_F(BodyTest, KinematicPlatformMovedByCodeCarriesWhatRestsOnIt) {
  GameObject* platform = Box("platform", {0.0f, 0.0f}, {8.0f, 0.5f});
  platform->GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
  // The platform's top is at y = 0.25 and the crate's lower side at 0.75 - 0.5 = 0.25, so they
  // start in contact.
  GameObject* crate = Box("crate", {0.0f, 0.75f}, {1.0f, 1.0f});
  Steps(20);  // settle
  float startX = crate->transform().position().x;
  constexpr float kPerFrame = 0.04f;  // 2 m/s
  constexpr int kFrames = 50;
  for (int i = 0; i < kFrames; ++i) {
    // One move per step makes the speed 0.04 / 0.02 = 2 m/s. The platform travels 2 m in all, and
    // the crate must follow for more than 1 m.
    platform->transform().Translate({kPerFrame, 0.0f});
    Steps(1);
  }
  EXPECT_NEAR(platform->transform().position().x, kPerFrame * kFrames, 1e-3f);
  // Friction got the crate up to the platform's speed: it was moved with a
  // velocity, not set down step by step.
  EXPECT_GT(crate->transform().position().x - startX, 0.5f * kPerFrame * kFrames);
  EXPECT_NEAR(crate->GetComponent<Rigidbody2D>()->velocity().x, kPerFrame / kStep, 0.05f);

  // A jump too far to sweep is a plain teleport: nothing gets flung.
  platform->transform().Translate({30.0f, 0.0f});
  // Read as a sweep, 30 m in one 0.02 s step would be 1500 m/s, and friction would pass some of
  // that to the crate.
  Steps(1);
  EXPECT_LT(std::fabs(crate->GetComponent<Rigidbody2D>()->velocity().x), 3.0f);
}

TEST_F(BodyTest, ABodyAddedLaterTakesOverTheColliderAndGivesItBackWhenDestroyed) {
  GameObject* o = rt.CreateObject("thing");
  o->transform().SetPosition({0.0f, 5.0f});
  auto* shape = o->AddComponent<BoxCollider2D>();
  Steps(5);
  EXPECT_EQ(shape->attachedRigidbody(), nullptr);
  EXPECT_EQ(o->transform().position().y, 5.0f);

  auto* rb = o->AddComponent<Rigidbody2D>();
  EXPECT_EQ(shape->attachedRigidbody(), rb);
  // 40 steps are 0.8 s, a fall of about 3 m, so the box has left the point (0, 5) that is probed
  // below.
  Steps(40);
  float fallen = o->transform().position().y;
  EXPECT_LT(fallen, 5.0f);
  EXPECT_EQ(world->OverlapPoint({0.0f, 5.0f}), nullptr) << "the old static shape is gone";

  Destroy(rb);
  // This is checked before the next step, so the collider must let go of its body at once.
  EXPECT_EQ(shape->attachedRigidbody(), nullptr);
  Steps(10);
  EXPECT_EQ(o->transform().position().y, fallen);
  // The collider is static again where the body left it, not where it first stood.
  EXPECT_EQ(world->OverlapPoint({0.0f, fallen}), shape);
}

}  // namespace
}  // namespace hh::testing
