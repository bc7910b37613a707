/*
 * Checks what two overlapping colliders report when one is a trigger: an enter, then stays, then
 * an exit, heard by components on both objects. A test places objects with helpers inherited from
 * PhysicsScene, attaches listeners before the steps of interest, advances the world in fixed steps
 * and compares the reports as text such as "zone enter ball". Some tests clear the shared log
 * midway, so that what follows is judged alone. One table drives the ways an overlap can end; the
 * other tests cover objects destroyed or created inside a report, child colliders and body types.
 */
#include <functional>
#include <string>
#include <vector>

#include "PhysicsScene.hpp"
#include "platform/core/Prefab.hpp"

namespace hh::testing {
namespace {

using Strings = std::vector<std::string>;

// Without gravity a body stays put or keeps its velocity, so the step counts below can be worked
// out by hand.
class TriggerTest : public PhysicsScene {
 protected:
  void SetUp() override { world->SetGravity({0.0f, 0.0f}); }
};

TEST_F(TriggerTest, EnterOnceThenStayEveryStepThenExitOnBothSides) {
  GameObject* zone = Zone("zone", {0.0f, 0.0f}, {2.0f, 2.0f});
  GameObject* ball = Ball("ball", {-3.0f, 0.0f}, 0.5f);
  Listen(zone);
  Listen(ball);
  ball->GetComponent<Rigidbody2D>()->SetVelocity({5.0f, 0.0f});  // 0.1 per step, through 3 units of overlap
  // Eighty steps carry the ball 8 units, from x = -3 to 5. It touches the zone from -1.5 to 1.5
  // (half width 1 plus radius 0.5), so entry and exit both fall inside the run.
  Steps(80);

  Strings events = Events();
  // Stops here if reports are missing, since the lines below index from both ends: two enters, at
  // least two stays, two exits.
  ASSERT_GE(events.size(), 6u);
  EXPECT_EQ(events[0], "zone enter ball");
  EXPECT_EQ(events[1], "ball enter zone");
  EXPECT_EQ(events[events.size() - 2], "zone exit ball");
  EXPECT_EQ(events.back(), "ball exit zone");
  size_t stays = Count("zone stay ball");
  EXPECT_EQ(stays, Count("ball stay zone"));
  EXPECT_EQ(events.size(), 4 + 2 * stays) << "one enter and one exit per side, stays between";
  // Three units at 0.1 a step is 30 steps of contact; the first reports the enter, which leaves 29
  // stays. The slack of 2 absorbs rounding at the edges.
  EXPECT_NEAR(static_cast<double>(stays), 29.0, 2.0);
  // No stay in the step of entering.
  std::string enterStep = log[0].substr(0, log[0].find(' '));
  // Entries 0 and 1 are the enters, so entry 2 is the first stay. The text before the first space
  // marks the step.
  EXPECT_NE(log[2].substr(0, log[2].find(' ')), enterStep);
}

struct Leaving {
  std::string name;
  std::function<void(GameObject* zone, GameObject* ball)> act;
  Strings expected;  // the reports right after the act
  std::function<void(GameObject* zone, GameObject* ball)> undo;  // null when it cannot come back
};

class TriggerLeaveTest : public TriggerTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(TriggerLeaveTest, OverlapEndsWhenOneSideGoes) {
  const Leaving& c = GetParam();
  GameObject* zone = Zone("zone", {0.0f, 0.0f}, {2.0f, 2.0f});
  GameObject* ball = Ball("ball", {0.0f, 0.0f}, 0.5f);
  Listen(zone);
  Listen(ball);
  Steps(3);
  ASSERT_EQ(Count("zone enter ball"), 1u);
  log.clear();

  c.act(zone, ball);
  // Three steps rather than one, so that a repeated exit or a stray stay would show up in the
  // exact comparison.
  Steps(3);
  EXPECT_EQ(Events(), c.expected);

  if (!c.undo) return;
  log.clear();
  c.undo(zone, ball);
  // A second step would add stays to the list.
  Steps(1);
  EXPECT_EQ(Events(), (Strings{"zone enter ball", "ball enter zone"}));
}

// Both sides hear the exit while both objects stay active, even with a collider or body switched
// off, because the listener is a separate component. A deactivated or destroyed object is missing
// from its row's expected list. The last lambda makes the row's name the test name, so names must
// be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaveTest,
    ::testing::Values(
        Leaving{"triggerDisabled", [](GameObject* z, GameObject*) { z->GetComponent<BoxCollider2D>()->SetEnabled(false); },
                {"zone exit ball", "ball exit zone"},
                [](GameObject* z, GameObject*) { z->GetComponent<BoxCollider2D>()->SetEnabled(true); }},
        Leaving{"otherColliderDisabled",
                [](GameObject*, GameObject* b) { b->GetComponent<CircleCollider2D>()->SetEnabled(false); },
                {"zone exit ball", "ball exit zone"},
                [](GameObject*, GameObject* b) { b->GetComponent<CircleCollider2D>()->SetEnabled(true); }},
        // Only active components hear anything, so the deactivated side is silent.
        Leaving{"otherDeactivated", [](GameObject*, GameObject* b) { b->SetActive(false); }, {"zone exit ball"},
                [](GameObject*, GameObject* b) { b->SetActive(true); }},
        Leaving{"otherBodyDisabled",
                [](GameObject*, GameObject* b) { b->GetComponent<Rigidbody2D>()->SetEnabled(false); },
                {"zone exit ball", "ball exit zone"},
                [](GameObject*, GameObject* b) { b->GetComponent<Rigidbody2D>()->SetEnabled(true); }},
        Leaving{"otherNotSimulated",
                [](GameObject*, GameObject* b) { b->GetComponent<Rigidbody2D>()->SetSimulated(false); },
                {"zone exit ball", "ball exit zone"},
                [](GameObject*, GameObject* b) { b->GetComponent<Rigidbody2D>()->SetSimulated(true); }},
        Leaving{"otherDestroyed", [](GameObject*, GameObject* b) { Destroy(b); }, {"zone exit ball"}, nullptr},
        Leaving{"triggerDestroyed", [](GameObject* z, GameObject*) { Destroy(z); }, {"ball exit zone"}, nullptr},
        Leaving{"movedAway", [](GameObject*, GameObject* b) { b->transform().SetPosition({10.0f, 0.0f}); },
                {"zone exit ball", "ball exit zone"},
                [](GameObject*, GameObject* b) { b->transform().SetPosition({0.0f, 0.0f}); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriggerTest, DestroyedInAReportItTakesNoPartInLaterReports) {
  class Eater : public Component {
   public:
    // The object is not removed at once: it lasts until the frame ends, so later steps of the same
    // frame still run with it present.
    void OnTriggerEnter2D(Collider2D& other) override { Destroy(&other.gameObject()); }
  };
  GameObject* zone = Zone("zone", {0.0f, 0.0f}, {2.0f, 2.0f});
  zone->AddComponent<Eater>();
  Listen(zone);
  Ball("ball", {0.0f, 0.0f}, 0.5f);
  rt.Frame(3 * kStep);  // three steps before the frame ends and the ball is removed
  // Killed while the zone heard its enter: the ball gets nothing, no stays
  // follow, and the zone hears the exit when the ball is removed.
  EXPECT_EQ(Events(), (Strings{"zone enter ball", "zone exit ball"}));
}

TEST_F(TriggerTest, ReportsMayCreateAndDestroyBodies) {
  // Each ball that enters is replaced by a new one in the same place.
  class Replacer : public Component {
   public:
    int made = 0;
    void OnTriggerEnter2D(Collider2D& other) override {
      // Ends the chain: ball0, ball1 and ball2 are replaced, while ball3 is left alone and can go
      // on to report stays.
      if (made == 3) return;
      Vec2 at = other.transform().position();
      Destroy(&other.gameObject());
      GameObject* next = gameObject().runtime().CreateObject("ball" + std::to_string(++made));
      next->transform().SetPosition(at);
      next->AddComponent<Rigidbody2D>();
      next->AddComponent<CircleCollider2D>();
    }
  };
  GameObject* zone = Zone("zone", {0.0f, 0.0f}, {2.0f, 2.0f});
  zone->AddComponent<Replacer>();
  Listen(zone);
  Ball("ball0", {0.0f, 0.0f}, 0.5f);
  Steps(6);
  EXPECT_EQ(Count("zone exit ball0"), 1u);
  EXPECT_EQ(Count("zone enter ball3"), 1u);
  EXPECT_EQ(Count("zone exit ball2"), 1u);
  EXPECT_GE(Count("zone stay ball3"), 1u);
}

TEST_F(TriggerTest, OnlyTheColliderObjectsActiveComponentsHear) {
  GameObject* heli = Box("heli", {0.0f, 5.0f}, {2.0f, 1.0f});
  GameObject* hook = rt.CreateObject("hook", &heli->transform());
  // The hook hangs at 5 - 5 = 0 in world height, inside the load, while the heli's own box spans
  // 4.5 to 5.5 and touches nothing. A report to the heli would mean that a child's trigger was
  // passed up to its parent.
  hook->transform().SetLocalPosition({0.0f, -5.0f});
  auto* hookShape = hook->AddComponent<CircleCollider2D>();
  hookShape->SetTrigger(true);
  Listen(heli);
  Listen(hook);
  // A second listener on the hook, switched off; if it heard anything, the hook's lines would
  // appear twice.
  Listen(hook)->SetEnabled(false);
  GameObject* load = Box("load", {0.0f, 0.0f}, {1.0f, 1.0f});
  Listen(load);
  Steps(2);
  EXPECT_EQ(Events(), (Strings{"hook enter load", "load enter hook", "hook stay load", "load stay hook"}));
  EXPECT_TRUE(hookShape->IsTouching(*load->GetComponent<BoxCollider2D>()));
}

TEST_F(TriggerTest, AContactNeedsADynamicBody) {
  for (BodyType type : {BodyType::Kinematic, BodyType::Static, BodyType::Dynamic}) {
    log.clear();
    GameObject* zone = Zone("zone", {0.0f, 0.0f}, {2.0f, 2.0f});
    GameObject* box = Box("box", {0.0f, 0.0f}, {1.0f, 1.0f});
    box->GetComponent<Rigidbody2D>()->SetBodyType(type);
    Listen(zone);
    Steps(1);
    EXPECT_EQ(Count("zone enter box"), type == BodyType::Dynamic ? 1u : 0u) << static_cast<int>(type);
    Destroy(zone);
    Destroy(box);
  }
}

TEST_F(TriggerTest, ACollidersOwnMoveOnItsBodyKeepsTheOverlap) {
  // A hook lowered and raised on its rope (a child moved by code) stays in
  // what it overlaps, then leaves when it is lifted clear.
  GameObject* heli = Box("heli", {0.0f, 5.0f}, {2.0f, 1.0f});
  heli->GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
  GameObject* hook = rt.CreateObject("hook", &heli->transform());
  hook->transform().SetLocalPosition({0.0f, -4.8f});
  auto* shape = hook->AddComponent<CircleCollider2D>();
  shape->SetTrigger(true);
  shape->SetRadius(0.3f);
  Listen(hook);
  Box("load", {0.0f, 0.0f}, {2.0f, 2.0f});
  Steps(1);
  for (int i = 0; i < 10; ++i) {
    // From i = 0 to 9 the hook's centre sinks from 0.2 to -0.25 and its radius grows from 0.3 to
    // 0.48, well inside a load that spans -1 to 1. Neither change may count as leaving and
    // entering again.
    hook->transform().SetLocalPosition({0.0f, -4.8f - 0.05f * i});
    shape->SetRadius(0.3f + 0.02f * i);
    Steps(1);
  }
  EXPECT_EQ(Count("hook enter load"), 1u);
  EXPECT_EQ(Count("hook exit load"), 0u);
  EXPECT_EQ(Count("hook stay load"), 10u);
  // Puts the centre at 5 - 1 = 4, clear of the load's top at 1.
  hook->transform().SetLocalPosition({0.0f, -1.0f});
  Steps(1);
  EXPECT_EQ(Count("hook exit load"), 1u);
}

}  // namespace
}  // namespace hh::testing
