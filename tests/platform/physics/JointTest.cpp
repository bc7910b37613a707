/*
 * Checks fixed, wheel and hinge joints by the motion they cause. The hook tests hang a trigger
 * under a kinematic helicopter; its first step reports the load to Catcher, which connects and
 * enables the joint, and later steps lift or release the load. The other tests build a car and a
 * bridge and run their motors and limits. Angles and speeds of joints are in degrees, and a
 * changed setting is given steps to act before the bodies are measured.
 */
#include <cmath>

#include "PhysicsScene.hpp"
#include "platform/physics/FixedJoint2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/WheelJoint2D.hpp"

namespace hh::testing {
namespace {

using JointTest = PhysicsScene;

// On the hook: hooks the first load it touches to the helicopter's joint.
class Catcher : public Component {
 public:
  FixedJoint2D* joint = nullptr;
  bool caught = false;
  void OnTriggerEnter2D(Collider2D& other) override {
    // Once something is caught, later reports are ignored, so the joint stays with its first load
    // until a test changes it.
    if (caught || !other.gameObject().CompareTag("Load")) return;
    caught = true;
    // The body is set while the joint is still disabled, so enabling it finds the load already in
    // place.
    joint->SetConnectedBody(other.attachedRigidbody());
    joint->SetEnabled(true);
  }
};

class HookTest : public JointTest {
 protected:
  void SetUp() override {
    Ground(0.0f);
    load = Box("load", {0.0f, 0.5f}, {1.0f, 1.0f});
    load->tag = "Load";
    heli = Box("heli", {0.0f, 2.5f}, {2.0f, 1.0f}, 5.3f);
    heli->GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    hook = rt.CreateObject("hook", &heli->transform());
    // The hook's centre is at 2.5 - 1.7 = 0.8 and its radius is 0.3, so it reaches into the load,
    // whose top is at y = 1. The helicopter's own box ends at y = 2 and touches nothing.
    hook->transform().SetLocalPosition({0.0f, -1.7f});
    auto* shape = hook->AddComponent<CircleCollider2D>();
    shape->SetTrigger(true);
    shape->SetRadius(0.3f);
    joint = heli->AddComponent<FixedJoint2D>();
    // The joint must be off before the first step, as it has no load yet. Catcher switches it on.
    joint->SetEnabled(false);
    hook->AddComponent<Catcher>()->joint = joint;
    Listen(hook);
    Listen(load);
  }
  Vec2 Offset() const { return load->transform().position() - heli->transform().position(); }
  // Moves the helicopter by dy before each step, so a kinematic body gets a steady speed: 0.02 per
  // step of 0.02 s is 1 m/s.
  void Lift(float dy, int frames) {
    for (int i = 0; i < frames; ++i) {
      heli->transform().Translate({0.0f, dy});
      Steps(1);
    }
  }

  GameObject* load = nullptr;
  GameObject* heli = nullptr;
  GameObject* hook = nullptr;
  FixedJoint2D* joint = nullptr;
};

TEST_F(HookTest, AHookedLoadLeavesTheHookRidesRigidlyAndFallsWhenReleased) {
  Steps(1);
  EXPECT_EQ(joint->connectedBody(), load->GetComponent<Rigidbody2D>());
  Steps(1);  // the joint is made at the start of this step and the overlap ends in it
  ASSERT_TRUE(joint->isConnected());
  // Both objects listen, so each change is told twice. Joined bodies no longer meet, which ends
  // the overlap although hook and load are still in the same place.
  EXPECT_EQ(Events(), (std::vector<std::string>{"hook enter load", "load enter hook", "hook exit load", "load exit hook"}));

  Vec2 held = Offset();
  Lift(0.02f, 100);
  // 100 moves of 0.02 raise the load by 2, from 0.5 to 2.5.
  EXPECT_NEAR(load->transform().position().y, 2.5f, 0.05f);
  // Box2D lets a weld sag by a few millimetres under load.
  EXPECT_NEAR(Offset().x, held.x, 0.02f);
  EXPECT_NEAR(Offset().y, held.y, 0.02f);

  // A solid shape of the helicopter overlapping the load does not push it.
  held = Offset();
  GameObject* skid = rt.CreateObject("skid", &heli->transform());
  skid->transform().SetPosition(load->transform().position());
  skid->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.6f});
  Steps(30);
  EXPECT_NEAR(Offset().x, held.x, 1e-3f);
  EXPECT_NEAR(Offset().y, held.y, 1e-3f);
  // The skid has to go before the joint is released, or the freed load would collide with it. The
  // log is emptied so that the counts below cover only the release.
  Destroy(skid);
  log.clear();

  joint->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(Count("hook enter load"), 1u) << "free again, the overlap is told anew";
  Steps(40);
  EXPECT_LT(load->transform().position().y, 1.0f);
  EXPECT_EQ(Count("hook exit load"), 1u);
}

TEST_F(HookTest, ChangingTheConnectedBodyMovesTheJoint) {
  GameObject* other = Box("other", {3.0f, 0.5f}, {1.0f, 1.0f});
  joint->SetConnectedBody(other->GetComponent<Rigidbody2D>());
  // Marks the hook as used, so that Catcher leaves the joint alone and only this test chooses the
  // connected body.
  hook->GetComponent<Catcher>()->caught = true;
  joint->SetEnabled(true);
  joint->SetConnectedBody(load->GetComponent<Rigidbody2D>());
  Lift(0.02f, 50);
  EXPECT_NEAR(load->transform().position().y, 1.5f, 0.05f);
  // 50 moves of 0.02 lift the load by 1. The first body must stay on the ground, with no joint
  // left holding it.
  EXPECT_NEAR(other->transform().position().y, 0.5f, 0.03f);
}

TEST_F(JointTest, WheelMotorsDriveACar) {
  struct Case {
    float motorSpeed;
    float direction;
  };
  Ground(0.0f, 400.0f);
  // A negative speed turns the wheels clockwise, which rolls the car to the right. One turn a
  // second on radius 0.4 is about 2.5 m/s, so 3 m is well within reach in 3 s.
  for (Case c : {Case{-360.0f, 1.0f}, Case{360.0f, -1.0f}}) {
    GameObject* car = Box("car", {0.0f, 1.2f}, {3.0f, 0.5f}, 10.0f);
    std::vector<WheelJoint2D*> motors;
    std::vector<GameObject*> wheels;
    for (float x : {-1.0f, 1.0f}) {
      // Wheels are children of the car with bodies of their own.
      GameObject* wheel = Ball("wheel", {x, 0.4f}, 0.4f, 1.0f, &car->transform());
      auto* j = car->AddComponent<WheelJoint2D>();
      // The anchor is local to the car: 1.2 - 0.8 = 0.4 is the height of the wheel's centre.
      j->SetAnchor({x, -0.8f});
      j->SetConnectedBody(wheel->GetComponent<Rigidbody2D>());
      j->SetUseMotor(true);
      j->SetMotor({c.motorSpeed, 1000.0f});
      motors.push_back(j);
      wheels.push_back(wheel);
    }
    Steps(150);
    float x = car->transform().position().x;
    EXPECT_GT(x * c.direction, 3.0f) << "speed " << c.motorSpeed;
    EXPECT_NEAR(car->transform().angle(), 0.0f, 2.0f);
    EXPECT_NEAR(motors[0]->jointSpeed(), c.motorSpeed, 20.0f);
    for (GameObject* w : wheels) {
      // The car's motion also moves its child transforms. If it were added to the wheel's own
      // simulated motion, the drawn wheel would drift away from its body.
      Vec2 drawn = w->transform().position(), simulated = w->GetComponent<Rigidbody2D>()->position();
      EXPECT_NEAR(drawn.x, simulated.x, 1e-4f);
      EXPECT_NEAR(drawn.y, simulated.y, 1e-4f);
    }

    // A motor told to hold still while running brakes the car.
    for (WheelJoint2D* j : motors) j->SetMotor({0.0f, 1000.0f});
    Steps(75);
    EXPECT_LT(std::fabs(car->GetComponent<Rigidbody2D>()->velocity().x), 0.05f);
    Destroy(car);
    Steps(1);
  }
}

TEST_F(JointTest, HingeLimitsAndMotorTurnTheJointsBody) {
  GameObject* bridge = Box("bridge", {2.0f, 5.0f}, {4.0f, 0.2f}, 20.0f);
  auto* hinge = bridge->AddComponent<HingeJoint2D>();
  // The anchor is the bridge's left end, at world (0, 5). No connected body is set, so the hinge
  // holds the bridge to a fixed place in the world.
  hinge->SetAnchor({-2.0f, 0.0f});
  hinge->SetUseLimits(true);
  hinge->SetLimits({-30.0f, 0.0f});
  Steps(150);
  EXPECT_NEAR(hinge->jointAngle(), -30.0f, 1.5f);
  EXPECT_NEAR(bridge->transform().angle(), -30.0f, 1.5f);
  // The centre is 2 from the hinge, so at -30 degrees its x is 2 * cos(30°) = 1.73.
  EXPECT_NEAR(bridge->GetComponent<Rigidbody2D>()->position().x, 2.0f * std::cos(30.0f * Mathf::kDeg2Rad), 0.05f)
      << "it turned about its left end";

  // Raised by the motor past its old limit once the limits are off.
  hinge->SetUseLimits(false);
  hinge->SetUseMotor(true);
  hinge->SetMotor({45.0f, 1e5f});
  Steps(100);
  // 45 degrees a second for 2 s is 90 degrees, from -30 to about 60, far beyond the old upper
  // limit of 0.
  EXPECT_GT(hinge->jointAngle(), 30.0f);
  EXPECT_NEAR(hinge->jointSpeed(), 45.0f, 2.0f);
}

}  // namespace
}  // namespace hh::testing
