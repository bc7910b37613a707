/*
 * Builds the helicopter models in a rig and checks their parts, colours, crash, restart and
 * ability button. Many checks rest on the order in which GetComponentsInChildren returns
 * renderers: the root's crash sprite first, then the part pictures in part order, then layers
 * without a tint. A crash hides the intact layers and shows the crash sprite, and stops the
 * driver's steering and lift. InstantiateHelicopter then replaces the model and resets the driver,
 * and running it again must not double the button or its listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelicopterRig.hpp"
#include "helicopter/PointerEventList.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"

namespace hh {
namespace {

using testing::HelicopterRig;

std::vector<SpriteRenderer*> Renderers(HelicopterRig& rig) {
  return rig.model().gameObject().GetComponentsInChildren<SpriteRenderer>();
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The length is compared first because the sizes are unsigned: for a string shorter than the
  // tail the subtraction would wrap round to a huge position and compare would throw.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A static block with the tag, dropped onto the helicopter standing on its pad.
void Touch(HelicopterRig& rig, const std::string& tag) {
  GameObject* o = rig.rt.CreateObject(tag);
  o->tag = tag;
  o->transform().SetPosition(rig.model().transform().position() + Vec2{0.0f, 0.3f});
  // The block is 0.6 high and its centre 0.3 above the model's position, so its lower edge lies at
  // that position. It overlaps the helicopter from the start, and one step is enough for the
  // contact. Nothing removes it afterwards, so later touches on the same rig add to the blocks
  // already there.
  o->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.6f});
  rig.Steps(1);
}

TEST(HelicopterModelTest, EveryModelStandsOnThePadWithItsPartsInPlace) {
  for (int h = 0; h < SerializationData::kHelicopterCount; ++h) {
    SCOPED_TRACE(h);
    HelicopterRig rig(h);
    GameObject& root = rig.model().gameObject();
    EXPECT_EQ(root.transform().parent(), &rig.driver->transform());
    EXPECT_NEAR(rig.body().mass(), 5.3f, 1e-5f);
    EXPECT_EQ(rig.lift(), HelicopterActivator::kBaseLift);
    EXPECT_GT(rig.driver->accelerationForce, 0.0f);
    EXPECT_FALSE(rig.driver->loadJoint->enabled());
    EXPECT_FALSE(rig.driver->handlerTrigger->canTakeLoad);
    EXPECT_EQ(rig.driver->handlerTrigger->gameObject().tag, "Handler");
    EXPECT_TRUE(rig.driver->handlerTrigger->GetComponent<BoxCollider2D>()->isTrigger());
    EXPECT_FALSE(rig.model().smokeObject->activeSelf());
    EXPECT_FALSE(rig.model().explodeObject->activeSelf());
    // Comparing the pointer test with the model number checks both sides: the model that should
    // have the part has it, and the others do not.
    EXPECT_EQ(rig.model().lightningObject != nullptr, h == HelicopterActivator::kLightningHelicopter);
    EXPECT_EQ(rig.model().rocketJoint != nullptr, h == HelicopterActivator::kRocketHelicopter);

    // The solid outline carries the tag the hazards look for; the crash area is the root's own.
    int solid = 0;
    for (PolygonCollider2D* c : root.GetComponentsInChildren<PolygonCollider2D>()) {
      if (c->isTrigger()) {
        EXPECT_EQ(&c->gameObject(), &root);
      } else {
        EXPECT_EQ(c->gameObject().tag, "Helicopter");
        EXPECT_TRUE(c->valid());
        ++solid;
      }
    }
    // A second solid outline would pass the checks in the loop, so the count is what rules it out.
    EXPECT_EQ(solid, 1);

    std::vector<SpriteRenderer*> r = Renderers(rig);
    EXPECT_EQ(&r[0]->gameObject(), &root) << "the crash sprite is the root's own";
    EXPECT_FALSE(r[0]->enabled());

    // Hovering on the pad: neither sinking nor climbing.
    rig.Seconds(1.0f);
    EXPECT_NEAR(rig.model().transform().position().y, root.transform().localPosition().y, 0.02f);
  }
}

TEST(HelicopterModelTest, GarageColoursGoToThePartsInRendererOrder) {
  struct Case {
    int helicopter;
    // The index here is one less than the renderer's, because renderer 0 is the crash sprite. A
    // part may appear more than once: for models 9 to 11 renderers 6, 7 and 8 share the colour of
    // part 5.
    std::vector<int> expectedParts;  // for renderers [1], [2]...: the part whose colour it wears
  };
  const Case cases[] = {
      {0, {0, 1, 2}},
      {5, {0, 1, 2, 3}},
      {8, {0, 1, 2, 3, 4}},
      {9, {0, 1, 2, 3, 4, 5, 5, 5}},
      {10, {0, 1, 2, 3, 4, 5, 5, 5}},
      {11, {0, 1, 2, 3, 4, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helicopter);
    SerializationData::PartGrid parts{};
    // Gives each part a different colour index, so that two swapped parts show up: part 0 gets 1,
    // part 1 gets 3, part 5 gets 11. The same formula finds the expected colour below.
    for (int i = 0; i < SerializationData::kPartColumns; ++i) parts[c.helicopter][i] = 2 * i + 1;
    HelicopterRig rig(c.helicopter, parts);
    const std::vector<SpriteRenderer*> r = Renderers(rig);
    // Guards the last index used below: with 8 expected parts the first untinted layer is renderer
    // 9, so at least 10 are needed.
    ASSERT_GT(r.size(), c.expectedParts.size() + 1);
    EXPECT_EQ(r[0]->color, Color::White()) << "the crash sprite keeps its own colours";
    for (size_t i = 0; i < c.expectedParts.size(); ++i) {
      const int part = c.expectedParts[i];
      EXPECT_EQ(r[i + 1]->color, rig.driver->helicopterColors[2 * part + 1]) << "renderer " << i + 1;
    }
    // The tinted parts are the part pictures, in part order.
    const int count = SerializationData::PartCount(c.helicopter);
    // Renderers past the part count are checked for their colour alone, not for their picture.
    for (int i = 0; i < count; ++i)
      EXPECT_TRUE(EndsWith(r[i + 1]->sprite.path, "part" + std::to_string(i) + ".svg")) << r[i + 1]->sprite.path;
    EXPECT_EQ(r[c.expectedParts.size() + 1]->color, Color::White()) << "the first untinted layer";
  }
}

TEST(HelicopterModelTest, EveryModelCrashesOnceOnAVehicleOrAnObstacle) {
  for (int h = 0; h < SerializationData::kHelicopterCount; ++h) {
    for (const char* tag : {"Vehicle", "Obstacle"}) {
      SCOPED_TRACE(std::to_string(h) + " " + tag);
      // A model crashes once, so each pair of model and tag needs a new rig.
      HelicopterRig rig(h);
      HelicopterController& model = rig.model();
      // The harmless tags come first, while the helicopter still runs; after a crash they could no
      // longer show that they do nothing.
      Touch(rig, "Load");
      Touch(rig, "Ground");
      ASSERT_TRUE(model.helicopterRun) << "only vehicles and obstacles crash it";

      Touch(rig, tag);
      EXPECT_FALSE(model.helicopterRun);
      EXPECT_TRUE(rig.driver->blockSteer);
      EXPECT_FALSE(rig.driver->constantForce->enabled());
      EXPECT_FALSE(rig.driver->helicopterSound->enabled());
      EXPECT_TRUE(model.smokeObject->activeSelf());
      EXPECT_TRUE(model.explodeObject->activeSelf());
      const std::vector<SpriteRenderer*> r = Renderers(rig);
      EXPECT_TRUE(r[0]->enabled()) << "the wreck shows";
      for (size_t i = 1; i < r.size(); ++i) EXPECT_FALSE(r[i]->enabled()) << "the intact layers make way";

      // Undo the effects by hand: a second contact must not crash it again.
      rig.driver->blockSteer = false;
      rig.driver->constantForce->SetEnabled(true);
      // A second crash would set blockSteer and switch the constant force off again, so the two
      // values just restored by hand reveal it.
      Touch(rig, "Vehicle");
      EXPECT_FALSE(rig.driver->blockSteer);
      EXPECT_TRUE(rig.driver->constantForce->enabled());
    }
  }
}

TEST(HelicopterModelTest, ALevelStartBringsAFreshModelAndPutsTheDriverBack) {
  HelicopterRig rig(4);
  // The reference turns false once the model it points to is destroyed, which lets the test ask
  // about the wreck after the restart without touching a dead object.
  Ref<HelicopterController> first = &rig.model();
  Touch(rig, "Obstacle");
  rig.driver->TakeLoadButton();
  // Together with the crash this puts the driver and the buttons in a state unlike that of a new
  // level, so the checks after the restart show a real reset.
  rig.buttons->SetActive(false);
  ASSERT_TRUE(rig.driver->blockSteer);

  rig.driver->InstantiateHelicopter();
  EXPECT_FALSE(first) << "the wreck goes";
  EXPECT_TRUE(rig.model().helicopterRun);
  EXPECT_TRUE(rig.driver->constantForce->enabled());
  // The driver steers through this pointer, so it has to move to the new model's body along with
  // the model.
  EXPECT_EQ(rig.driver->helicopterRb.get(), rig.model().GetComponent<Rigidbody2D>());
  EXPECT_FALSE(rig.driver->blockSteer);
  EXPECT_TRUE(rig.driver->flying);
  EXPECT_FALSE(rig.driver->loadButtonEnabled);
  EXPECT_EQ(rig.loadButton->sprite, rig.driver->takeLoadSprites[0]);
  EXPECT_TRUE(rig.buttons->activeSelf());
  rig.Steps(1);
  int models = 0;
  // Counts live children alone, so that a destroyed model still in the list is not taken for a
  // second one.
  for (Transform* child : rig.driver->transform().children()) models += child->gameObject().IsAlive() ? 1 : 0;
  EXPECT_EQ(models, 1);
}

TEST(HelicopterModelTest, OnlyTheWeaponModelsGetTheSpecialAbilityButtonOnce) {
  struct Case {
    int helicopter;
    int sprite;  // -1: no button
    bool held;
  };
  const Case cases[] = {{0, -1, false}, {3, -1, false}, {6, -1, false}, {7, 0, true},   {8, 1, false},
                        {9, 2, true},   {10, -1, false}, {11, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helicopter);
    HelicopterRig rig(c.helicopter);
    rig.driver->InstantiateHelicopter();  // a restart makes no second button
    std::vector<Image*> images = rig.buttons->GetComponentsInChildren<Image>();
    // The load button's image comes first in the list. What is left is the ability button's own:
    // the icon, then the cool-down overlay. The size of 2 checked below therefore also shows that
    // the restart added no second button.
    images.erase(images.begin());  // the load button's
    if (c.sprite < 0) {
      EXPECT_FALSE(rig.driver->specialAbilityButton);
      EXPECT_TRUE(images.empty());
      continue;
    }
    ASSERT_TRUE(rig.driver->specialAbilityButton);
    GameObject& button = *rig.driver->specialAbilityButton;
    EXPECT_EQ(button.transform().parent(), &rig.buttons->transform());
    ASSERT_EQ(images.size(), 2u);
    // The cast is sound here because models with sprite -1 have left the loop turn above.
    const Sprite& icon = rig.driver->specialAbilitySprites[static_cast<size_t>(c.sprite)];
    EXPECT_EQ(images[0]->sprite, icon);
    PointerEventList* events = button.GetComponent<PointerEventList>();
    Button* click = button.GetComponent<Button>();
    // A held ability needs the press and the release apart, so it listens to the event list with
    // Button off; the others act on a click. A count of exactly 1 also rules out a listener added
    // twice by the restart.
    if (c.held) {
      EXPECT_FALSE(images[1]->enabled()) << "no cool-down";
      EXPECT_FALSE(click->enabled()) << "presses go to the event list";
      EXPECT_EQ(events->onPointerDown.listenerCount(), 1);
      EXPECT_EQ(events->onPointerUp.listenerCount(), 1);
      EXPECT_FALSE(rig.driver->cooldownImage);
    } else {
      EXPECT_EQ(click->onClick.listenerCount(), 1);
      EXPECT_EQ(events->onPointerDown.listenerCount(), 0);
      EXPECT_EQ(rig.driver->cooldownImage.get(), images[1]);
      EXPECT_EQ(images[1]->sprite, icon);
    }
  }
}

}  // namespace
}  // namespace hh
