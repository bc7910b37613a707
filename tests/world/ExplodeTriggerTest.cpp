/*
 * Checks how explodable obstacles lose strength, when they blow up and what the explosion removes,
 * on template piles, the two-pillar gate and obstacles assembled by hand. A probe object with a
 * tag is sent into the obstacle, the tag decides the damage, and strength below zero schedules
 * ObjectExplode after a delay. When that call runs, the picture and some of the shapes are
 * switched off, and the pile itself is destroyed later still. Tests therefore wait in two stages,
 * first for the explosion and then for the removal. Strength must be set before the first step,
 * because the shade is measured against the strength at the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldScene.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/ExplodeTrigger.hpp"
#include "world/ExplodeTriggerParent.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {
namespace {

constexpr int kPile = 7;
constexpr int kGate = 2;
constexpr Vec2 kPileMiddle{0.0f, 0.8f};  // inside both the pile's solid shape and its trigger area
constexpr float kPillarMiddleY = 2.0f;
constexpr float kPillarOffsetX = 1.6f;
constexpr float kCaseSpacing = 40.0f;
constexpr float kShadeTolerance = 1e-4f;
constexpr Vec2 kVehicleBody{1.2f, 0.6f};
constexpr Vec2 kWheelsAt[] = {{-0.5f, -0.4f}, {0.5f, -0.4f}};

// The search also returns boxes on child objects, so the owner is compared as well as the trigger
// flag. The result is null when the object has no solid box of its own.
BoxCollider2D* SolidBox(GameObject& o) {
  for (BoxCollider2D* box : o.GetComponentsInChildren<BoxCollider2D>(true))
    if (&box->gameObject() == &o && !box->isTrigger()) return box;
  return nullptr;
}

class ExplodeTriggerTest : public testing::WorldScene {
 protected:
  // The pile of the level templates with its strength changed before it starts.
  ExplodeTrigger* Pile(int strength, Vec2 at = {}) {
    GameObject* o = Place(constructions[kPile], at);
    auto* e = o->GetComponent<ExplodeTrigger>();
    e->strength = strength;
    Steps(1);
    return e;
  }
  void Hit(ExplodeTrigger* e, GameObject* shot) { Visit(shot, e->transform().position() + kPileMiddle); }
};

TEST_F(ExplodeTriggerTest, ExplodesOnlyWhenStrengthFallsBelowZero) {
  struct Case {
    const char* what;
    int strength;
    std::vector<std::string> hits;
    int left;
    bool explodes;
  };
  // The rows fix the damage of each tag: a bullet takes 1, a rocket 25, a bomb 30 and a vehicle
  // 100. So 24 - 25 = -1 explodes, while 30 - 30 = 0 does not, as zero still holds.
  const std::vector<Case> cases = {
      {"untouched at zero", 0, {}, 0, false},
      {"zero, one bullet", 0, {"Bullet"}, -1, true},
      {"24, one rocket", 24, {"Rocket"}, -1, true},
      {"30, one bomb to exactly zero", 30, {"Bomb"}, 0, false},
      {"30, bomb then bullet", 30, {"Bomb", "Bullet"}, -1, true},
      {"vehicle wears 100 down to zero", 100, {"Vehicle"}, 0, false},
      {"vehicle breaks through 50", 50, {"Vehicle"}, -50, true},
      {"a load or the helicopter does no harm", 5, {"Load", "Helicopter", "ExplodableLoad", "Untagged"}, 5, false},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case moves 40 units further along, the first standing at x = 40, because piles that did
    // not explode stay in the scene and must not meet the next case's probes.
    ExplodeTrigger* e = Pile(c.strength, {x += kCaseSpacing, 0.0f});
    for (const std::string& tag : c.hits) Hit(e, Probe(tag));
    EXPECT_EQ(e->strength, c.left);
    // canDestroy means that the explosion is still to come: it starts true and turns false when
    // the explosion is scheduled.
    EXPECT_EQ(e->canDestroy, !c.explodes);
    EXPECT_EQ(e->IsInvoking("ObjectExplode"), c.explodes);
    EXPECT_EQ(e->explosion->activeSelf(), c.explodes);
  }
}

// The same collider leaving and coming back is a new hit each time; a shot that
// is itself a trigger meets both the pile's solid shape and its trigger area,
// and a vehicle touches with its body and its wheels, and each still counts once.
TEST_F(ExplodeTriggerTest, EveryEntryOfAShotOrVehicleCountsOnce) {
  ExplodeTrigger* e = Pile(24);
  GameObject* bullet = Probe("Bullet");
  // Exactly 24 entries bring 24 to 0. Were the solid shape and the trigger area counted
  // separately, the thirteenth entry would already take it to -2.
  for (int i = 0; i < 24; ++i) Hit(e, bullet);
  EXPECT_EQ(e->strength, 0);
  EXPECT_TRUE(e->canDestroy);
  Hit(e, bullet);
  EXPECT_EQ(e->strength, -1);
  EXPECT_FALSE(e->canDestroy);

  ExplodeTrigger* struck = Pile(100, {kCaseSpacing, 0.0f});
  GameObject* vehicle = Probe("Vehicle", kVehicleBody);
  for (Vec2 at : kWheelsAt) {
    GameObject* wheel = rt.CreateObject("wheel", &vehicle->transform());
    wheel->tag = "Vehicle";
    wheel->transform().SetLocalPosition(at);
    // Each wheel has a body of its own, so its contacts are reported apart from those of the
    // vehicle's body, and gravity is off so that it does not drop away.
    wheel->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    wheel->AddComponent<BoxCollider2D>()->SetSize(kProbeSize);
  }
  Hit(struck, vehicle);
  // One pass takes 100 to 0 and the pile holds. If the body and both wheels each counted, this
  // first pass would end at -200 with the explosion under way.
  EXPECT_TRUE(struck->canDestroy);
  Hit(struck, vehicle);
  EXPECT_EQ(struck->strength, -100);
  EXPECT_FALSE(struck->canDestroy);
  EXPECT_TRUE(struck->explosion->activeSelf());
}

TEST_F(ExplodeTriggerTest, ExplosionRunsOnceThenClearsTheWayAndTheObstacleGoes) {
  ExplodeTrigger* e = Pile(30);
  GameObject* pile = &e->gameObject();
  // The Ref can be asked whether the object still exists, which the raw pointer cannot tell once
  // the pile has been destroyed.
  Ref<GameObject> pileRef = pile;
  // These pointers are fetched while the pile is whole and must not be used after the removal at
  // the end, as they belong to the pile.
  auto* picture = pile->GetComponent<SpriteRenderer>();
  BoxCollider2D* solid = SolidBox(*pile);
  auto* guard = pile->GetComponentInChildren<LoseTrigger>(true);
  ASSERT_NE(guard, nullptr);
  GameObject* loseArea = &guard->gameObject();
  ASSERT_EQ(e->loseTrigger.get(), loseArea);

  // Two rockets inside 0.2 s: 30 -> 5 -> -20, one explosion.
  Hit(e, Probe("Rocket"));
  EXPECT_EQ(e->strength, 5);
  EXPECT_FALSE(e->explosion->activeSelf());
  Hit(e, Probe("Rocket"));
  EXPECT_EQ(e->strength, -20);
  EXPECT_TRUE(e->IsInvoking("ObjectExplode"));
  EXPECT_TRUE(e->explosion->activeSelf());
  EXPECT_TRUE(picture->enabled());

  // Two extra steps carry the clock past the delay, so the check does not hang on which step the
  // scheduled call falls in.
  Seconds(ExplodeTrigger::kExplodeDelay + 2 * kStep);
  EXPECT_FALSE(e->IsInvoking("ObjectExplode"));
  EXPECT_FALSE(picture->enabled());
  EXPECT_FALSE(solid->enabled());
  EXPECT_FALSE(loseArea->activeSelf());

  // Still there for a while: hits wear it further but start nothing new.
  Hit(e, Probe("Rocket"));
  // -20 - 25 = -45: damage is still counted after the explosion, but with canDestroy already false
  // nothing is scheduled again.
  EXPECT_EQ(e->strength, -45);
  EXPECT_FALSE(e->IsInvoking("ObjectExplode"));
  ASSERT_TRUE(pileRef);

  Seconds(ExplodeTrigger::kDestroyDelay);
  EXPECT_FALSE(pileRef);
}

// Whatever enters, the pile's grey follows its strength: 1.2 at full, 0.7 at
// zero, darker below, never below black.
TEST_F(ExplodeTriggerTest, ShadeFollowsRemainingStrength) {
  struct Case {
    int full;
    int now;
    float shade;
  };
  // With a starting strength above zero the shade is 0.7 + 0.5 * now / full: 5 of 10 gives 0.95
  // and -5 gives 0.45, while -20 would give -0.3 and is held at 0. A start at zero has no such
  // ratio, so its two rows pin the values directly, 1.2 while intact and 0.7 below zero.
  const Case cases[] = {{10, 10, 1.2f}, {10, 5, 0.95f}, {10, 0, 0.7f}, {10, -5, 0.45f}, {10, -20, 0.0f},
                        {0, 0, 1.2f},   {0, -1, 0.7f}};
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.now << " of " << c.full);
    ExplodeTrigger* e = Pile(c.full, {x += kCaseSpacing, 0.0f});
    e->strength = c.now;
    // The strength was written directly, which does not repaint the pile. An untagged visitor does
    // no damage, yet its entry brings the shade up to date.
    Hit(e, Probe("Untagged"));
    Color tint = e->GetComponent<SpriteRenderer>()->color;
    EXPECT_NEAR(tint.r, c.shade, kShadeTolerance);
    EXPECT_NEAR(tint.g, c.shade, kShadeTolerance);
    EXPECT_NEAR(tint.b, c.shade, kShadeTolerance);
    EXPECT_EQ(tint.a, 1.0f);
  }
}

// Explosive loads lower the strength themselves and then ask.
TEST_F(ExplodeTriggerTest, CheckDestroyExplodesOnlyBelowZeroAndOnce) {
  ExplodeTrigger* e = Pile(20);
  // 20 - 20 = 0 must survive the check. The next 20 make it -20, and the explosion starts.
  e->strength -= 20;
  e->CheckDestroy();
  EXPECT_TRUE(e->canDestroy);
  e->strength -= 20;
  e->CheckDestroy();
  EXPECT_FALSE(e->canDestroy);
  Seconds(ExplodeTrigger::kExplodeDelay + 2 * kStep);
  // The strength is still below zero here, so it is the cleared canDestroy that keeps a second
  // explosion from being scheduled.
  e->CheckDestroy();
  EXPECT_FALSE(e->IsInvoking("ObjectExplode"));
}

// The gate's pillars: the lose area between them stays while either stands.
TEST_F(ExplodeTriggerTest, PairFreesItsLoseAreaOnlyWhenBothPartsHaveGone) {
  GameObject* gate = Place(constructions[kGate], {});
  Steps(1);
  auto* pair = gate->GetComponent<ExplodeTriggerParent>();
  ASSERT_NE(pair, nullptr);
  ASSERT_TRUE(pair->loseTrigger);
  GameObject* rocket = Probe("Rocket");

  Visit(rocket, {-kPillarOffsetX, kPillarMiddleY});
  Seconds(ExplodeTrigger::kExplodeDelay + 2 * kStep);
  // The first pillar leaves its mark in the shared parent, and the lose area stays active until
  // the second pillar's explosion finds that mark set.
  EXPECT_TRUE(pair->exploded);
  EXPECT_TRUE(pair->loseTrigger->activeSelf());

  Visit(rocket, {kPillarOffsetX, kPillarMiddleY});
  Seconds(ExplodeTrigger::kExplodeDelay + 2 * kStep);
  EXPECT_FALSE(pair->loseTrigger->activeSelf());
}

// How each kind of obstacle goes: which shapes, wheels and lose area are left.
TEST_F(ExplodeTriggerTest, TypeDecidesWhatTheExplosionTakesAway) {
  struct Case {
    const char* what;
    int type;
    bool boxLeft;
    bool outlineLeft;
    bool wheelsLeft;
    bool loseAreaLeft;
  };
  // The box goes for every type but the wheeled one, which loses its outline and wheels instead.
  // The lose area is taken away just by the type that guards it: one of a pair leaves that to its
  // parent, and here there is none.
  const Case cases[] = {
      {"guards a lose area", ExplodeTrigger::kGuardsLoseArea, false, true, true, false},
      {"wheeled", ExplodeTrigger::kWheeled, true, false, false, false},
      {"one of a pair with no partner above", ExplodeTrigger::kOneOfPair, false, true, true, true},
      {"plain", 0, false, true, true, true},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vec2 at{x += kCaseSpacing, 0.0f};
    GameObject* o = rt.CreateObject("obstacle");
    o->transform().SetPosition(at);
    o->tag = "Explodable";
    o->AddComponent<SpriteRenderer>();
    auto* box = o->AddComponent<BoxCollider2D>();
    auto* outline = o->AddComponent<PolygonCollider2D>();
    outline->SetPoints({{-1, -1}, {1, -1}, {0, 1}});
    auto* area = o->AddComponent<BoxCollider2D>();
    area->SetSize({3, 3});
    area->SetTrigger(true);
    auto* e = o->AddComponent<ExplodeTrigger>();
    // The type and the references are filled in before the first step, so the component starts
    // with them in place. Its strength keeps the default, which has to be below the bomb's 30 for
    // the single hit to set off the explosion.
    e->type = c.type;
    e->wheel1 = rt.CreateObject("wheel1", &o->transform())->AddComponent<SpriteRenderer>();
    e->wheel2 = rt.CreateObject("wheel2", &o->transform())->AddComponent<SpriteRenderer>();
    // The lose area is a separate root object, so its state shows what the explosion did to it
    // through the reference and not through the obstacle's hierarchy.
    GameObject* loseArea = rt.CreateObject("lose area");
    e->loseTrigger = loseArea;
    Steps(1);

    Visit(Probe("Bomb"), at);
    Seconds(ExplodeTrigger::kExplodeDelay + 2 * kStep);
    EXPECT_FALSE(o->GetComponent<SpriteRenderer>()->enabled());
    // The trigger area stays enabled for every type, in contrast to the solid box beside it, which
    // is why the two boxes are checked apart.
    EXPECT_TRUE(area->enabled());
    EXPECT_EQ(box->enabled(), c.boxLeft);
    EXPECT_EQ(outline->enabled(), c.outlineLeft);
    EXPECT_EQ(e->wheel1->enabled(), c.wheelsLeft);
    EXPECT_EQ(e->wheel2->enabled(), c.wheelsLeft);
    EXPECT_EQ(loseArea->activeSelf(), c.loseAreaLeft);
  }
}

}  // namespace
}  // namespace hh
