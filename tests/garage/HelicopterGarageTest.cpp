/*
 * Drives the garage of the menu scene by tapping its controls, and compares what the widgets show
 * with the player's record and its saved copy. A test usually changes the record first and then
 * calls OpenGarage, so that the garage comes up from that record; taps then browse, buy, select or
 * recolour. Helicopters, parts and colours are plain indices, and the helpers turn them into
 * renderers, swatches and record entries. The last test goes on into the game scene to see the
 * choice reach the helicopter that is flown.
 */
#include <string>
#include <vector>

#include "../menu/MenuFixture.hpp"
#include "content/GameScene.hpp"
#include "garage/HelicopterManager.hpp"
#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "menu/PanelParts.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Slider.hpp"

namespace hh::testing {
namespace {

// The garage in the real menu scene, driven by taps on its controls.
class HelicopterGarageTest : public MenuFixture {
 protected:
  // Time given to the panels to finish sliding before the next tap or check.
  static constexpr float kSlide = 0.5f;

  // Opens nothing yet, which leaves each test free to change the record before the menu shows it.
  void SetUp() override { Settle(); }

  void OpenGarage() {
    Open();
    Tap("GarageButton");
    FramesFor(kSlide);
  }
  HelicopterManager& garage() { return *menu().helicopterManager; }
  // The one display model shown; -1 for none, and a failure for two.
  int ShownModel() {
    int shown = -1;
    for (int i = 0; i < HelicopterManager::kHelicopters; ++i)
      if (garage().currentHelicopterObjects[static_cast<size_t>(i)]->activeSelf()) {
        // Shown is still -1 at the first active model, so this fails from the second one on. The
        // last one found is returned.
        EXPECT_EQ(shown, -1) << "two models shown";
        shown = i;
      }
    return shown;
  }

  // Also works for a model that is not on show: the tests read models 3 and 9 while model 0 is up.
  // Entry 0 is the crash picture, which is why the parts start at entry 1.
  std::vector<SpriteRenderer*> Renderers(int h) {
    return garage().currentHelicopterObjects[static_cast<size_t>(h)]->GetComponentsInChildren<SpriteRenderer>(true);
  }
  Color Palette(int number) { return garage().helicopterColors[static_cast<size_t>(number)]; }
  // A reference into the live record, so a test can both read a part's colour number and set it.
  int& Stored(int h, int part) { return record().helicopterParts[static_cast<size_t>(h)][static_cast<size_t>(part)]; }
  // Three neighbouring helicopters share a panel, as they have the same number of parts: 9, 10 and
  // 11 all give panel 3.
  GameObject& ColourPanel(int h) { return *garage().colorPanels[static_cast<size_t>(h / 3)]; }
  // Entry 1 of a colour panel is the marker of the chosen part, and the swatches follow from entry
  // 2. The marker stands on a swatch when their anchored positions are equal.
  Vec2 MarkerAt(int h) { return PanelParts(ColourPanel(h)).Get<RectTransform>(1).anchoredPosition; }
  Vec2 SwatchAt(int h, int part) { return PanelParts(ColourPanel(h)).Get<RectTransform>(part + 2).anchoredPosition; }
  Color SwatchColour(int h, int part) { return PanelParts(ColourPanel(h)).Get<Image>(part + 2).color; }
  Button& ActionButton() { return Part<Button>("SelectBuyButton"); }
  std::string Caption() { return TextOf("ActionText"); }
  void TapTimes(const char* name, int times) {
    for (int i = 0; i < times; ++i) Tap(name);
  }
};

TEST_F(HelicopterGarageTest, FreshRecordShowsRogueActiveAndDextrousLockedAtItsPrice) {
  OpenGarage();
  EXPECT_EQ(ShownModel(), 0);
  EXPECT_EQ(TextOf("HelicopterName"), "Rogue");
  EXPECT_EQ(Caption(), Item::active);
  EXPECT_FALSE(ActionButton().interactable);
  EXPECT_FALSE(Shown("LockerImage"));
  EXPECT_FALSE(Shown("PriceText"));
  EXPECT_FALSE(Shown("PriceCoin"));
  EXPECT_EQ(garage().actionText->rectTransform().anchoredPosition, HelicopterManager::kCaptionOwned);

  Tap("NextHelicopterButton");
  EXPECT_EQ(ShownModel(), 1);
  EXPECT_EQ(TextOf("HelicopterName"), "Dextrous");
  EXPECT_TRUE(Shown("LockerImage"));
  EXPECT_EQ(TextOf("PriceText"), "5000");
  EXPECT_TRUE(Shown("PriceCoin"));
  EXPECT_EQ(Caption(), Item::buy);
  EXPECT_TRUE(ActionButton().interactable);
  EXPECT_EQ(garage().actionText->rectTransform().anchoredPosition, HelicopterManager::kCaptionWithPrice);
  // The model on show and the record's helicopter are separate: the arrows move the first, and it
  // takes a purchase or a select to change the second.
  EXPECT_EQ(record().currentHelicopter, 0) << "browsing leaves the record alone";
}

// A record from the old store may not own helicopter 0; the launch mends
// that, and the garage never looks up a price before the first.
TEST_F(HelicopterGarageTest, HelicopterZeroIsFreeEvenWhenTheRecordSaysItIsNotOwned) {
  record().helicoptersUnlocked[0] = false;
  record().gold = 100;
  OpenGarage();
  EXPECT_EQ(garage().Price(0), 0);
  EXPECT_EQ(garage().Price(1), 5000);
  // Helicopters run from 0 to 11, so 12 is one past the end and must give 0 as well.
  EXPECT_EQ(garage().Price(12), 0);
  EXPECT_EQ(TextOf("PriceText"), "0");
  // Whatever the button does here, 100 gold would show a wrong charge at once.
  Tap("SelectBuyButton");
  EXPECT_EQ(record().gold, 100) << "no garbage price charged";
}

// Each row: the helicopter reached by going back from Rogue, its ability
// display (a picture, or else a text) and its power.
TEST_F(HelicopterGarageTest, AbilityAndPowerFollowTheHelicopterAroundTheRing) {
  struct Row {
    int helicopter;
    std::string picture;  // empty: the text shows
    std::string text;
  };
  // In the order they are reached: the first step back from 0 wraps to 11, and the sixth lands on
  // 6.
  const Row rows[] = {
      {11, "hud/ability_rockets.svg", ""}, {10, "", Item::heavyloads},           {9, "hud/ability_gun.svg", ""},
      {8, "hud/ability_bombs.svg", ""},    {7, "hud/ability_lightning.svg", ""}, {6, "", Item::none},
  };
  OpenGarage();
  EXPECT_FLOAT_EQ(Part<Slider>("PowerSlider").value(), 1.0f) << "Rogue";
  for (const Row& row : rows) {
    Tap("PreviousHelicopterButton");
    SCOPED_TRACE(row.helicopter);
    ASSERT_EQ(ShownModel(), row.helicopter);
    // Power is the index plus one, so helicopter 11 shows 12 and helicopter 0 shows 1.
    EXPECT_FLOAT_EQ(Part<Slider>("PowerSlider").value(), static_cast<float>(row.helicopter + 1));
    EXPECT_EQ(Shown("SpecialAbilityImage"), !row.picture.empty());
    EXPECT_EQ(Shown("SpecialAbilityText"), row.picture.empty());
    if (!row.picture.empty()) EXPECT_EQ(Part<Image>("SpecialAbilityImage").sprite.path, row.picture);
    if (row.picture.empty()) EXPECT_EQ(TextOf("SpecialAbilityText"), row.text);
    EXPECT_TRUE(ColourPanel(row.helicopter).activeSelf());
  }
  // Six steps back ended on 6, so six steps forward pass 7 to 11 and wrap to 0.
  TapTimes("NextHelicopterButton", 6);
  EXPECT_EQ(ShownModel(), 0) << "next wraps from Merins to Rogue";
}

TEST_F(HelicopterGarageTest, ExactlyEnoughGoldBuysAndLeavesNothing) {
  // The exact price of helicopter 1, so a comparison that asked for more gold than the price would
  // fail here.
  record().gold = 5000;
  OpenGarage();
  Tap("NextHelicopterButton");
  Tap("SelectBuyButton");
  ASSERT_TRUE(Shown("BuyPanel"));
  EXPECT_EQ(TextOf("BuyQuestion"), Item::buyheliquestion);
  Tap("BuyYesButton");
  EXPECT_FALSE(Shown("BuyPanel"));
  EXPECT_EQ(record().gold, 0);
  // Buying also selects: no further tap is needed before the caption reads active.
  EXPECT_EQ(record().currentHelicopter, 1);
  EXPECT_EQ(Caption(), Item::active);
  EXPECT_FALSE(ActionButton().interactable);
  EXPECT_FALSE(Shown("LockerImage"));

  // The checks above read the record in memory. These read what was stored, where the gold and the
  // ownership have to arrive together.
  const SerializationData saved = Saved();
  EXPECT_TRUE(saved.helicoptersUnlocked[1]) << "the gold's save carries the new helicopter";
  EXPECT_EQ(saved.gold, 0);
  ASSERT_FALSE(analytics.Events().empty());
  EXPECT_EQ(analytics.Events().back().name, HelicopterManager::kBuyEvent);
  // The event carries the helicopter's index as text, not its price.
  EXPECT_EQ(analytics.Events().back().value, "1");
}

TEST_F(HelicopterGarageTest, TooLittleGoldShowsTheNoticeAndChangesNothing) {
  // One short of the price, the nearest amount that must be refused.
  record().gold = 4999;
  OpenGarage();
  Tap("NextHelicopterButton");
  Tap("SelectBuyButton");
  EXPECT_FALSE(Shown("BuyPanel"));
  ASSERT_TRUE(Shown("NoMoneyPanel"));
  EXPECT_EQ(TextOf("NoMoneyText"), Item::nomoneyinfo);
  Tap("NoMoneyOkButton");
  EXPECT_FALSE(Shown("NoMoneyPanel"));
  EXPECT_EQ(record().gold, 4999);
  EXPECT_FALSE(record().helicoptersUnlocked[1]);
}

TEST_F(HelicopterGarageTest, ClosingShowsTheHelicopterThatWillFly) {
  // Owned but not the current one, which is the state in which the button offers to select.
  record().helicoptersUnlocked[2] = true;
  OpenGarage();
  TapTimes("NextHelicopterButton", 2);
  EXPECT_EQ(Caption(), Item::select);
  EXPECT_TRUE(ActionButton().interactable);
  Tap("SelectBuyButton");
  EXPECT_EQ(record().currentHelicopter, 2);
  EXPECT_EQ(Caption(), Item::active);

  Tap("NextHelicopterButton");  // locked
  ASSERT_TRUE(Shown("LockerImage"));
  // Closing while locked helicopter 3 is on show must bring back 2, the one in the record, in the
  // model, the index and the name alike.
  Tap("GarageBackButton");
  FramesFor(kSlide);
  EXPECT_EQ(ShownModel(), 2);
  EXPECT_EQ(garage().currentHelicopter, 2);
  EXPECT_EQ(TextOf("HelicopterName"), "Bubble");
  EXPECT_FALSE(Shown("GarageBackButton"));
}

// The bottom panel slides out over the menu's garage button: while it goes,
// a tap there is the button's, not the panel's.
TEST_F(HelicopterGarageTest, APanelOnItsWayOutTakesNoTouches) {
  OpenGarage();
  // No frames are waited after this tap, so the next one lands while the panel is still on its way
  // out. A wait here would leave the test nothing to prove.
  Tap("GarageBackButton");
  ASSERT_FALSE(menu().garageOpen);
  Tap("GarageButton");
  EXPECT_TRUE(menu().garageOpen) << "the second tap opened the garage again";
  EXPECT_EQ(garage().currentHelicopter, record().currentHelicopter) << "nothing was browsed";
  FramesFor(kSlide);
  // The other half of the rule: once the slide back in has run its time, the arrows must answer.
  Tap("NextHelicopterButton");
  EXPECT_EQ(garage().currentHelicopter, 1) << "the panels back in take touches again";
}

TEST_F(HelicopterGarageTest, PartsAndColoursWrapAtBothEnds) {
  OpenGarage();
  const int lastColour = static_cast<int>(garage().helicopterColors.size()) - 1;
  EXPECT_EQ(MarkerAt(0), SwatchAt(0, 0));
  // Helicopter 0 has three parts, so the third step forward comes back to 0.
  const int partsSeen[] = {1, 2, 0};
  for (int part : partsSeen) {
    Tap("NextPartButton");
    EXPECT_EQ(garage().currentPart, part);
    EXPECT_EQ(MarkerAt(0), SwatchAt(0, part));
  }
  Tap("PreviousPartButton");
  EXPECT_EQ(garage().currentPart, 2) << "back from part 0 to the last";
  EXPECT_EQ(MarkerAt(0), SwatchAt(0, 2));

  // Written straight into the record without telling the garage. The wrap to 0 expected next
  // therefore needs the button to step from the stored number.
  Stored(0, 2) = lastColour;
  Tap("NextColorButton");
  EXPECT_EQ(Stored(0, 2), 0);
  EXPECT_EQ(SwatchColour(0, 2), Palette(0));
  // Part 2 is entry 3, because of the crash picture at entry 0.
  EXPECT_EQ(Renderers(0)[3]->color, Palette(0)) << "renderer p + 1 shows part p";
  Tap("PreviousColorButton");
  EXPECT_EQ(Stored(0, 2), lastColour);
  EXPECT_EQ(garage().currentColor, lastColour);
  EXPECT_EQ(Renderers(0)[3]->color, Palette(lastColour));
}

// Merins is not owned; its part 5 also colours the two rotor renderers.
TEST_F(HelicopterGarageTest, RecolouringAHelicopterNotOwnedStoresItAndPaintsPartFiveEverywhere) {
  OpenGarage();
  Tap("PreviousHelicopterButton");
  ASSERT_EQ(ShownModel(), 11);
  // One step back from part 0 wraps to the last of six parts, number 5.
  Tap("PreviousPartButton");
  ASSERT_EQ(garage().currentPart, 5);
  const int before = Stored(11, 5);
  Tap("NextColorButton");
  const int after = Stored(11, 5);
  // The plain + 1 holds only while the default colour of this part is not the last in the palette,
  // where the number would wrap to 0.
  EXPECT_EQ(after, before + 1);
  EXPECT_EQ(record().gold, 0) << "free";
  EXPECT_FALSE(record().helicoptersUnlocked[11]);
  // Entry 6 is part 5 itself by the p + 1 rule; entries 7 and 8 are the rotors that share its
  // colour.
  for (int renderer : {6, 7, 8})
    EXPECT_EQ(Renderers(11)[static_cast<size_t>(renderer)]->color, Palette(after)) << renderer;
  EXPECT_EQ(SwatchColour(11, 5), Palette(after));
}

TEST_F(HelicopterGarageTest, DisplayModelsStandStillInTheRecordsColours) {
  // Set before the menu opens, so the colours must come from the record without a tap in the
  // garage.
  Stored(9, 5) = 4;
  Stored(3, 3) = 11;
  Open();
  FramesFor(1.0);
  const std::vector<SpriteRenderer*> shooter = Renderers(9);
  EXPECT_FALSE(shooter[0]->enabled()) << "the crash picture";
  for (int renderer : {6, 7, 8}) EXPECT_EQ(shooter[static_cast<size_t>(renderer)]->color, Palette(4)) << renderer;
  // Part 3 of helicopter 3 is entry 4.
  EXPECT_EQ(Renderers(3)[4]->color, Palette(11));
  // With no rigid body there is nothing for physics to move, so the models stay where they are
  // placed.
  for (const Ref<GameObject>& model : garage().currentHelicopterObjects)
    EXPECT_TRUE(model->GetComponentsInChildren<Rigidbody2D>(true).empty()) << model->name;
  EXPECT_EQ(ShownModel(), 0);
}

TEST_F(HelicopterGarageTest, BackKeyClosesThePurchaseQuestionAlone) {
  // More than the price, so that the question opens and not the notice about too little gold.
  record().gold = 6000;
  OpenGarage();
  Tap("NextHelicopterButton");
  Tap("SelectBuyButton");
  ASSERT_TRUE(Shown("BuyPanel"));
  // One press takes away just the top layer: the question goes, the garage stays, and nothing is
  // bought.
  PressBack();
  EXPECT_FALSE(Shown("BuyPanel"));
  EXPECT_TRUE(menu().garageOpen);
  EXPECT_TRUE(Shown("GarageBackButton"));
  EXPECT_FALSE(record().helicoptersUnlocked[1]);
  EXPECT_EQ(record().gold, 6000);
}

TEST_F(HelicopterGarageTest, LanguageTenGetsTheSmallerQuestion) {
  record().language = HelicopterManager::kWideTextLanguage;
  record().gold = 6000;
  OpenGarage();
  Tap("NextHelicopterButton");
  Tap("SelectBuyButton");
  ASSERT_TRUE(Shown("BuyPanel"));
  EXPECT_EQ(Part<RectTransform>("BuyFrame").sizeDelta, HelicopterManager::kWideTextQuestion);
}

// What the garage chose is what the first level flies: the model and its colours.
TEST_F(HelicopterGarageTest, TheLevelFliesTheBoughtAndRecolouredHelicopter) {
  // The level needs physics and a registered scene, which the menu tests do without. Both have to
  // be in place before LoadScene asks for the scene by name.
  rt.AddModule(std::make_unique<PhysicsWorld>());
  rt.RegisterScene("GameScene", GameScene::Build);
  record().gold = 6000;
  OpenGarage();
  Tap("NextHelicopterButton");
  Tap("SelectBuyButton");
  Tap("BuyYesButton");
  Tap("NextColorButton");
  // Taken as a copy while the menu is still there, since garage() reaches into the menu scene that
  // the level replaces.
  const Color chosen = Palette(Stored(1, 0));
  Tap("GarageBackButton");
  FramesFor(kSlide);
  Tap("PlayButton");
  Tap("LevelButton0");
  ASSERT_EQ(record().currentLevel, 0);

  rt.LoadScene("GameScene");
  Frames(3);
  ASSERT_NE(HelicopterActivator::HelicopterActivatorScript, nullptr);
  HelicopterController* flown = HelicopterActivator::HelicopterActivatorScript->currentHelicopter.get();
  ASSERT_NE(flown, nullptr);
  EXPECT_EQ(flown->gameObject().name, "Dextrous");
  // Entry 1 is part 0, the part that was recoloured in the garage, so the level's model has to
  // keep the same order of renderers.
  EXPECT_EQ(flown->gameObject().GetComponentsInChildren<SpriteRenderer>(true)[1]->color, chosen);
}

}  // namespace
}  // namespace hh::testing
