/*
 * Checks the load hook through the driver's load button: one tap arms the hook, a physics step
 * lets it catch what lies in its area, and the next tap releases and disarms. The tests follow the
 * state that has to change together, namely the joint, the load's tag, the lift, the hook's flags
 * and the button's sprite. The last test covers the resting place of a heavy load, which reacts to
 * the tag that the load wears while it hangs on the hook.
 */
#include <gtest/gtest.h>

#include <string>

#include "HelicopterRig.hpp"
#include "helicopter/HeavyLoadGround.hpp"

namespace hh {
namespace {

using testing::HelicopterRig;

constexpr Vec2 kHoverAt{0.0f, 2.0f};
constexpr Vec2 kLoadSize{0.3f, 0.16f};
constexpr Vec2 kFarAway{30.0f, 5.0f};

// The extra lift that balances a load of this mass.
float Weight(float mass) { return mass * HelicopterActivator::kGravity; }

Rigidbody2D& BodyOf(GameObject* o) { return *o->GetComponent<Rigidbody2D>(); }

// Both halves count: an enabled joint alone could be holding another load. The load must have a
// body, since BodyOf dereferences it unchecked.
bool Holds(const HelicopterRig& rig, GameObject* load) {
  return rig.driver->loadJoint->enabled() && rig.driver->loadJoint->connectedBody() == &BodyOf(load);
}

// An object of each tag lies in the hook's area before the hook is armed: the
// armed hook takes it on the next step, or leaves it; the release gives the tag back.
TEST(LoadHookTest, WhatTheArmedHookCatchesAndHowItCarriesAndReleasesIt) {
  struct Case {
    int helicopter;
    const char* tag;
    bool caught;
    const char* tagWhileHeld;
    bool addsWeight;
  };
  const Case cases[] = {
      {0, "Load", true, "Load", true},
      {0, "Ram", true, "Ram", true},
      {0, "Coal", true, "TempTag", true},
      {0, "ExplodableLoad", true, "TempTag", true},
      {0, "HeavyLoad", false, "HeavyLoad", false},
      {9, "HeavyLoad", false, "HeavyLoad", false},
      {0, "Vehicle", false, "Vehicle", false},
      {10, "HeavyLoad", true, "Heli11", false},
      {10, "Load", true, "Load", true},
      {10, "Coal", true, "TempTag", true},
  };
  constexpr float kMass = 1.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.helicopter) + " " + c.tag);
    HelicopterRig rig(c.helicopter);
    rig.PlaceAt(kHoverAt);
    // The load has no gravity and already overlaps the hook's area, so a catch can't depend on the
    // load entering it after the arming.
    GameObject* load = rig.Thing(c.tag, rig.HookArea(), kLoadSize, kMass);
    rig.Steps(3);
    ASSERT_FALSE(rig.driver->loadJoint->enabled()) << "an idle hook takes nothing";

    rig.driver->TakeLoadButton();
    EXPECT_TRUE(rig.driver->loadButtonEnabled);
    EXPECT_TRUE(rig.driver->handlerTrigger->canTakeLoad);
    // Arming sets the heavy flag for helicopters 0 and 9 too, though the table has them leave
    // heavy loads alone; the flag by itself does not decide a catch.
    EXPECT_TRUE(rig.driver->handlerTrigger->canTakeHeavyLoad);
    EXPECT_EQ(rig.loadButton->sprite, rig.driver->takeLoadSprites[1]);
    rig.Steps(1);
    EXPECT_EQ(Holds(rig, load), c.caught);
    EXPECT_EQ(load->tag, c.tagWhileHeld);
    // A caught heavy load adds no lift, unlike the other caught tags.
    EXPECT_FLOAT_EQ(rig.lift(), HelicopterActivator::kBaseLift + (c.addsWeight ? Weight(kMass) : 0.0f));
    EXPECT_EQ(rig.loadButton->sprite, rig.driver->takeLoadSprites[c.caught ? 2 : 1]);
    EXPECT_TRUE(rig.driver->handlerTrigger->canTakeLoad) << "a catch does not disarm";

    if (c.caught) {
      // Held rigidly where it was caught, while the helicopter climbs and turns.
      const Vec2 offset = rig.model().transform().InverseTransformPoint(load->transform().position());
      rig.Stick({0, 1});
      rig.Seconds(0.5f);
      rig.Stick({});
      EXPECT_GT(rig.model().transform().position().y, kHoverAt.y + 0.5f);
      const Vec2 now = rig.model().transform().InverseTransformPoint(load->transform().position());
      EXPECT_NEAR(now.x, offset.x, 0.02f);
      EXPECT_NEAR(now.y, offset.y, 0.02f);
    }

    // The same call now releases. It runs for uncaught loads as well, where it has to disarm the
    // hook and leave the tag as it was.
    rig.driver->TakeLoadButton();
    EXPECT_FALSE(rig.driver->loadJoint->enabled());
    EXPECT_TRUE(rig.driver->loadJoint->autoConfigureConnectedAnchor());
    EXPECT_EQ(load->tag, c.tag);
    EXPECT_FLOAT_EQ(rig.lift(), HelicopterActivator::kBaseLift);
    EXPECT_FALSE(rig.driver->loadButtonEnabled);
    EXPECT_FALSE(rig.driver->handlerTrigger->canTakeLoad);
    EXPECT_FALSE(rig.driver->handlerTrigger->canTakeHeavyLoad);
    EXPECT_EQ(rig.loadButton->sprite, rig.driver->takeLoadSprites[0]);
  }
}

TEST(LoadHookTest, TappingTwiceWithNothingCaughtPutsTheBaseLiftBack) {
  HelicopterRig rig(0);
  rig.driver->TakeLoadButton();
  // A value no catch has produced. Taking off the weight of an absent load would leave 60, so only
  // writing the base value passes.
  rig.driver->constantForce->force.y = 60.0f;
  rig.driver->TakeLoadButton();
  EXPECT_EQ(rig.lift(), HelicopterActivator::kBaseLift);
  EXPECT_FALSE(rig.driver->loadButtonEnabled);
  EXPECT_EQ(rig.loadButton->sprite, rig.driver->takeLoadSprites[0]);

  // After a crash the lift is off; a release writes the base value and leaves it off.
  rig.driver->constantForce->SetEnabled(false);
  rig.driver->TakeLoadButton();
  rig.driver->TakeLoadButton();
  EXPECT_EQ(rig.lift(), HelicopterActivator::kBaseLift);
  EXPECT_FALSE(rig.driver->constantForce->enabled());
}

TEST(LoadHookTest, ACatchWhileHoldingMovesTheJointAndAddsItsWeight) {
  constexpr float kCoalMass = 1.0f;
  constexpr float kCrateMass = 2.0f;
  constexpr float kBarrelMass = 0.5f;
  // Boxes 0.1 wide at -0.15, 0 and 0.15 leave gaps of 0.05, so the three loads fit in the hook's
  // area side by side without touching.
  constexpr Vec2 kSmall{0.1f, 0.1f};
  HelicopterRig rig(0);
  rig.PlaceAt(kHoverAt);
  GameObject* coal = rig.Thing("Coal", rig.HookArea() + Vec2{-0.15f, 0.0f}, kSmall, kCoalMass);
  // The only tap until the release: the hook stays armed while it holds, which is what lets the
  // next load take the joint over.
  rig.driver->TakeLoadButton();
  rig.Steps(1);
  ASSERT_TRUE(Holds(rig, coal));

  // Each comes into the hook's area in turn, and all stay there (none feels
  // gravity): a load let go for the next must not be caught back, nor its
  // weight counted again, step after step.
  GameObject* crate = rig.Thing("Load", kFarAway, kSmall, kCrateMass);
  // Made far away and then moved in, so the crate arrives while the joint already holds the coal.
  crate->transform().SetPosition(rig.HookArea());
  rig.Steps(2);
  EXPECT_TRUE(Holds(rig, crate));
  GameObject* barrel = rig.Thing("Load", kFarAway, kSmall, kBarrelMass);
  barrel->transform().SetPosition(rig.HookArea() + Vec2{0.15f, 0.0f});
  rig.Steps(5);
  EXPECT_TRUE(Holds(rig, barrel));
  // Weights add up and are not taken off when the joint moves on: 1 + 2 + 0.5 = 3.5 units of mass
  // above the base lift.
  EXPECT_FLOAT_EQ(rig.lift(),
                  HelicopterActivator::kBaseLift + Weight(kCoalMass) + Weight(kCrateMass) + Weight(kBarrelMass));
  EXPECT_EQ(coal->tag, "TempTag") << "the first load keeps the hook's tag";

  rig.driver->TakeLoadButton();
  EXPECT_EQ(rig.lift(), HelicopterActivator::kBaseLift);
  // The release restores a tag only for the load then on the joint, the barrel, so the coal keeps
  // its temporary one.
  EXPECT_EQ(coal->tag, "TempTag");
  EXPECT_EQ(crate->tag, "Load");

  // Armed again, a load is caught anew.
  rig.driver->TakeLoadButton();
  rig.Steps(1);
  // Two loads overlap the hook, and the test leaves open which is taken first.
  EXPECT_TRUE(Holds(rig, crate) || Holds(rig, barrel));
}

TEST(LoadHookTest, ALoadGoneWhileHeldIsReleasedWithoutItsTag) {
  HelicopterRig rig(0);
  rig.PlaceAt(kHoverAt);
  GameObject* coal = rig.Thing("Coal", rig.HookArea(), kLoadSize);
  rig.driver->TakeLoadButton();
  rig.Steps(1);
  ASSERT_TRUE(Holds(rig, coal));
  rig.rt.Destroy(coal);
  // Lets a frame pass with the load gone, so the release meets a joint whose load no longer
  // exists.
  rig.Steps(1);
  rig.driver->TakeLoadButton();
  EXPECT_FALSE(rig.driver->loadJoint->enabled());
  // With no load left to give the tag back to, the flag must still be cleared, or it would carry
  // over to the next catch.
  EXPECT_FALSE(rig.driver->renamedTag);
  EXPECT_EQ(rig.lift(), HelicopterActivator::kBaseLift);
}

TEST(LoadHookTest, SpaceTapsTheLoadButton) {
  HelicopterRig rig(0);
  // One step with the key down and one with it up, so that each call makes a fresh press.
  auto tap = [&rig] {
    rig.input->InjectKey(Key::Space, true);
    rig.Steps(1);
    rig.input->InjectKey(Key::Space, false);
    rig.Steps(1);
  };
  tap();
  EXPECT_TRUE(rig.driver->loadButtonEnabled);
  // Further frames without a new press must leave the button's state alone.
  rig.Steps(5);
  EXPECT_TRUE(rig.driver->loadButtonEnabled) << "a held key is one tap";
  tap();
  EXPECT_FALSE(rig.driver->loadButtonEnabled);
}

TEST(LoadHookTest, AHeavyLoadCarriedOffItsRestingPlaceRemovesTheStopperOnce) {
  HelicopterRig rig(10);
  GameObject* rest = rig.rt.CreateObject("HeavyLoadGround");
  rest->transform().SetPosition({10.0f, 0.0f});
  BoxCollider2D* area = rest->AddComponent<BoxCollider2D>();
  // Centred on (10, 0), the area spans 9 to 11 across and -1 to 1 up, so (10, 5) is well outside.
  area->SetSize({2.0f, 2.0f});
  area->SetTrigger(true);
  HeavyLoadGround* ground = rest->AddComponent<HeavyLoadGround>();
  ground->stopper = rig.rt.CreateObject("Stopper");

  GameObject* load = rig.Thing("HeavyLoad", {10.0f, 0.0f}, {0.5f, 0.5f});
  // Moves the load directly, then runs two steps for the physics to notice the change of overlap.
  auto carry = [&](Vec2 to) {
    load->transform().SetPosition(to);
    rig.Steps(2);
  };
  carry({10.0f, 5.0f});
  EXPECT_TRUE(ground->stopper->activeSelf()) << "only the load on the hook frees it";

  carry({10.0f, 0.0f});
  // The tag that helicopter 10's hook gives a heavy load, set by hand here, so no catch is needed.
  load->tag = "Heli11";
  carry({10.0f, 5.0f});
  EXPECT_FALSE(ground->stopper->activeSelf());
  EXPECT_TRUE(ground->used);

  // Switched back on by hand, so that a second removal would show.
  ground->stopper->SetActive(true);
  carry({10.0f, 0.0f});
  carry({10.0f, 5.0f});
  EXPECT_TRUE(ground->stopper->activeSelf()) << "once only";
}

}  // namespace
}  // namespace hh
