// The menu's panels in every language, laid out as the real menu scene opens
// them: texts that fit, touch targets a thumb big, and parts that keep clear
// of each other.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "garage/HelicopterManager.hpp"
#include "platform/ui/Rect.hpp"
#include "services/GlobalFunctions.hpp"
#include "text/Item.hpp"

namespace hh::testing {
namespace {

// Compared with heights from WorldRect, so it is in the same units as the panels' layout.
constexpr float kSmallestTouchTarget = 80.0f;
constexpr float kSizeTolerance = 0.01f;
constexpr int kLanguages = 12;

struct Screen {
  int width;
  int height;
};
// GoogleTest finds this by argument-dependent lookup, so a failing case is shown as 1280x720 and
// not as raw bytes.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// Each test in this class runs once per Screen, and the parameter reaches the base fixture's
// constructor before SetUp runs.
class MenuPicturesTest : public MenuFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  MenuPicturesTest() : MenuFixture(GetParam().width, GetParam().height) {}

  void SetUp() override {
    Settle();
    // Set before Open(), so the record already holds this status when the menu scene starts.
    record().statusEEA = GlobalFunctions::kStatusPersonalised;  // the advertising choice with its close cross
    Open();
  }
  // The language lives in static members of Item and outlasts the fixture; without this reset the
  // next test would start in the last language set here.
  void TearDown() override { Item::ResetToEnglish(); }

  Rect Box(GameObject& o) { return RectTransform::Of(o).WorldRect(); }
  // Inactive children are searched too, and the first match wins. A missing name records a failure
  // and gives an empty Rect, so the test goes on to its other checks.
  Rect Box(GameObject& root, const std::string& name) {
    for (RectTransform* r : root.GetComponentsInChildren<RectTransform>(true))
      if (r->gameObject().name == name) return r->WorldRect();
    ADD_FAILURE() << "no " << name << " in " << root.name;
    return {};
  }
  static bool Overlap(const Rect& a, const Rect& b) {
    // All comparisons are strict, so boxes that only touch do not overlap: x from 0 to 10 against
    // 10 to 20 fails on 10 < 10.
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  }

  // Every text that may shrink fits above its smallest size; every control is a thumb high.
  void ExpectFitsAndReachable(GameObject& panel) {
    SCOPED_TRACE(panel.name);
    for (Text* text : panel.GetComponentsInChildren<Text>(false)) {
      if (text->text.empty() || !text->bestFit) continue;
      SCOPED_TRACE(text->gameObject().name + ": " + text->text);
      // Strictly greater on purpose: a text shown at exactly minSize has shrunk to its floor, and
      // from there its size no longer tells whether the words fit.
      EXPECT_GT(text->shownFontSize(), text->minSize);
    }
    // Only active buttons are measured, and only by height; width is checked for the garage arrows
    // in their own test.
    for (Button* b : panel.GetComponentsInChildren<Button>(false)) {
      SCOPED_TRACE(b->gameObject().name);
      EXPECT_GE(Box(b->gameObject()).height, kSmallestTouchTarget);
    }
  }

  void ExpectSameSize(const std::vector<Text*>& texts) {
    // A failed ASSERT returns from this helper, so front() is not reached on an empty list.
    ASSERT_FALSE(texts.empty());
    const float first = texts.front()->shownFontSize();
    for (Text* t : texts) EXPECT_NEAR(t->shownFontSize(), first, kSizeTolerance) << t->text;
  }
};

TEST_P(MenuPicturesTest, EveryPanelFitsItsWordsInEveryLanguage) {
  MenuManager& m = menu();
  for (int language = 1; language <= kLanguages; ++language) {
    m.SetLanguage(language);
    // Text and boxes are measured only after a frame has run, here and after each panel is opened.
    Frame();
    SCOPED_TRACE(Item::language);

    m.InstantiateExitPanel();
    Frame();
    ExpectFitsAndReachable(*m.exitPanel);
    m.DestroyExitPanel();

    m.InstantiateMoreGoldPanel();
    Frame();
    ExpectFitsAndReachable(*m.moreGoldPanel);
    // The search starts at the panel because CloseButton and Header are names that the ads panel
    // uses as well.
    EXPECT_FALSE(Overlap(Box(*m.moreGoldPanel, "CloseButton"), Box(*m.moreGoldPanel, "Header")))
        << "the close cross covers the title";
    m.DestroyMoreGoldPanel();

    m.InstantiateSelectAdsPanel();
    Frame();
    GameObject& ads = *m.selectAdsPanel;
    ExpectFitsAndReachable(ads);
    EXPECT_FALSE(Overlap(Box(ads, "CloseButton"), Box(ads, "Header")));
    // These pointers belong to the open panel, so they must be used before DestroySelectAdsPanel;
    // the language names below follow the same order.
    std::vector<Text*> paragraphs;
    for (const char* name : {"AdsInfo1", "AdsInfo2", "AdsInfo3"})
      paragraphs.push_back(Find(name)->GetComponent<Text>());
    ExpectSameSize(paragraphs);
    m.DestroySelectAdsPanel();

    m.InstantiateLanguagePanel();
    Frame();
    ExpectFitsAndReachable(*m.languagePanel);
    std::vector<Text*> names;
    // Button names count from 1 to 12, like the language numbers.
    for (int i = 1; i <= kLanguages; ++i)
      names.push_back(Find("LanguageButton" + std::to_string(i))->GetComponentInChildren<Text>());
    ExpectSameSize(names);
    EXPECT_EQ(TextOf("TranslationHelpButton"), Item::helptranslate);
    m.DestroyLanguagePanel();

    m.InstantiateRegularPlayPanel(1);
    Frame();
    ExpectFitsAndReachable(*m.regularPlayPanel);
    // This panel is left through its day button instead of a Destroy call, and one more frame runs
    // before the next language is set.
    m.DayRegularButton();
    Frame();
  }
}

// The no-money notice: its words between the coin and the OK button, in every language.
TEST_P(MenuPicturesTest, TheNoMoneyNoticeKeepsItsWordsClearOfTheCoinAndTheButton) {
  // With no gold at all, the tap on SelectBuyButton has to bring up the notice instead of a
  // purchase.
  record().gold = 0;
  Tap("GarageButton");
  FramesFor(0.5);
  Tap("NextHelicopterButton");
  for (int language = 1; language <= kLanguages; ++language) {
    menu().SetLanguage(language);
    Frame();
    SCOPED_TRACE(Item::language);
    Tap("SelectBuyButton");
    GameObject* notice = menu().helicopterManager->noMoneyPanel.get();
    // Ends the test here if no notice came up, since the checks below dereference it.
    ASSERT_NE(notice, nullptr);
    ExpectFitsAndReachable(*notice);
    const Rect words = Box(*notice, "NoMoneyText");
    EXPECT_FALSE(Overlap(words, Box(*notice, "NoMoneyCoin")));
    EXPECT_FALSE(Overlap(words, Box(*notice, "NoMoneyOkButton")));
    // Each language opens the notice with its own tap and dismisses it here, so the words measured
    // are those of the current language.
    Tap("NoMoneyOkButton");
  }
}

// The garage's arrows: a thumb big, and the part row apart from the colour row.
TEST_P(MenuPicturesTest, TheGarageArrowsAreAThumbBigWithRoomBetweenTheRows) {
  Tap("GarageButton");
  FramesFor(0.5);
  for (const char* name : {"PreviousPartButton", "NextPartButton", "PreviousColorButton", "NextColorButton"}) {
    SCOPED_TRACE(name);
    EXPECT_GE(Box(*Find(name)).height, kSmallestTouchTarget);
    EXPECT_GE(Box(*Find(name)).width, kSmallestTouchTarget);
  }
  // World y grows upwards and the part row lies above the colour row. With the colour arrow's top
  // at 100, the part arrow's bottom must be at 112 or higher; overlapping rows give a negative
  // gap.
  EXPECT_GE(Box(*Find("NextPartButton")).yMin() - Box(*Find("NextColorButton")).yMax(), 12.0f);
}

// Both screens are 720 high, so only the width changes: a 16:9 shape and a narrower 4:3 one.
INSTANTIATE_TEST_SUITE_P(Screens, MenuPicturesTest, ::testing::Values(Screen{1280, 720}, Screen{960, 720}));

}  // namespace
}  // namespace hh::testing
