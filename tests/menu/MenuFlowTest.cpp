/*
 * Plays through the menu from the first start onwards and checks which panels open, in what order,
 * and what the back key closes. Each test prepares the save record, opens the menu scene and then
 * taps or presses back. Opening the scene again stands for a later visit with the same record, so
 * state that must last is checked that way. The reward-day rule is tested on its own with plain
 * numbers, and the back key by a table of situations.
 */
#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "garage/HelicopterManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Storage.hpp"
#include "startup/save/Serializer.hpp"

namespace hh::testing {
namespace {

using MenuFlowTest = MenuFixture;

// Settle isn't called, so the record is that of a new player, with no language, no claim and no
// answer on consent. The language panel must hold the other prompts back until a language is
// picked.
TEST_F(MenuFlowTest, FirstStartAsksTheLanguageSilentlyThenThePrompts) {
  Open();
  EXPECT_TRUE(Shown("LanguagePanel"));
  EXPECT_FALSE(Playing()) << "the first, automatic opening makes no sound";
  for (const char* prompt : {"RegularPlayPanel", "EEAAreaPanel", "RatePanel", "SelectAdsPanel"})
    EXPECT_FALSE(Shown(prompt)) << prompt;
  EXPECT_FALSE(Part<Image>("LanguageFlag").enabled()) << "no flag before a language is chosen";

  Item::startgame = "stale";  // the pick must reload the file
  Tap("LanguageButton7");
  EXPECT_TRUE(Playing()) << "closing the panel clicks";
  EXPECT_FALSE(Shown("LanguagePanel"));
  EXPECT_EQ(record().language, 7);
  EXPECT_EQ(menu().pathPart, "russian");
  EXPECT_EQ(TextOf("PlayButton"), Item::startgame);
  EXPECT_NE(Item::startgame, "stale");
  EXPECT_EQ(Part<Image>("LanguageFlag").sprite.path, "flags/russian.svg");
  EXPECT_EQ(menu().progressText->text, Item::gameprogress);

  // Day 1 with the consent question on top of it.
  ASSERT_TRUE(Shown("RegularPlayPanel"));
  ASSERT_TRUE(Shown("EEAAreaPanel"));
  EXPECT_EQ(menu().regularPlayReward, 500);
  EXPECT_TRUE(Part<Button>("TakeGoldButton").interactable);
  EXPECT_FALSE(Shown("Day1Button")) << "the offered day goes by the take-gold name";
  EXPECT_FALSE(Part<Button>("Day2Button").interactable);
  // The last child of the canvas lies on top, so the consent question covers the reward.
  const auto& children = menu().mainCanvas->transform().children();
  EXPECT_EQ(children.back()->gameObject().name, "EEAAreaPanel") << "answered from the top down";

  // Answered in the order in which the panels lie: the question on top first, then the reward
  // below it.
  Tap("EEANoButton");
  Tap("TakeGoldButton");
  EXPECT_EQ(record().gold, 500);
  EXPECT_EQ(record().lastDay2, kToday);

  // A later change of language runs no prompts again.
  Tap("LanguageButton");
  Tap("LanguageButton9");
  EXPECT_EQ(record().language, 9);
  EXPECT_FALSE(Shown("RegularPlayPanel"));
  EXPECT_FALSE(Shown("LanguagePanel"));
}

// The menu must read the stored language while it is being built, so that flag and labels are
// right without a tap.
TEST_F(MenuFlowTest, StoredLanguageIsLoadedAtTheMenusCreation) {
  Settle();
  record().language = 10;
  Open();
  EXPECT_FALSE(Shown("LanguagePanel"));
  EXPECT_EQ(menu().languageNumber, 10);
  EXPECT_EQ(menu().pathPart, "bangla");
  EXPECT_EQ(Part<Image>("LanguageFlag").sprite.path, "flags/bangla.svg");
  EXPECT_EQ(TextOf("GarageButton"), Item::helicoptersgarage);
}

// Days are numbered within the year. lastDay2 is the newest claim and lastDay1 the one before it;
// 500 lies outside the year and marks a claim never made.
struct DayCase {
  int today, lastDay1, lastDay2, day;
};

// A claim today gives 0, a newest claim that isn't from yesterday gives 1, and one from yesterday
// gives 2, or 3 if the day before was claimed as well. For today 200, claims on 198 and 199 give
// 3, while 150 and 199 give 2. On day 1, yesterday may be 365 or 366, since the rule isn't told
// the length of the old year.
TEST(DailyRewardRuleTest, DayOfTheRewardFromTheLastTwoClaims) {
  const DayCase cases[] = {
      {1, 300, 365, 2},   // yesterday was the last day of the year
      {5, 300, 365, 1},   // the streak broke over the new year
      {1, 364, 365, 3},   // two days in a row across the new year
      {2, 365, 1, 3},     // and on into the new year
      {200, 200, 200, 0}, // claimed today
      {77, 10, 77, 0},
      {200, 500, 500, 1}, // never claimed
      {200, 198, 199, 3},
      {200, 150, 199, 2},
      {200, 150, 198, 1},
      {3, 500, 366, 1},   // a leap year's last day: three days ago
      {1, 500, 366, 2},   // and the day after it
  };
  for (const DayCase& c : cases)
    EXPECT_EQ(MenuManager::RewardDay(c.today, c.lastDay1, c.lastDay2), c.day)
        << "T=" << c.today << " L1=" << c.lastDay1 << " L2=" << c.lastDay2;
}

TEST_F(MenuFlowTest, RatingPromptOnEveryThirdLaunchOnceArmedAndNeverFromTheHundredthOn) {
  Settle();
  std::vector<int> shownAt;
  // The record lives on between openings, so the prompt must come and go with the launch count
  // alone.
  for (int launches = 1; launches <= 10; ++launches) {
    record().gameStarts = launches;
    Open();
    if (Shown("RatePanel")) shownAt.push_back(launches);
  }
  EXPECT_EQ(shownAt, (std::vector<int>{3, 6, 9}));

  // The launch stops counting at 100, which arms the prompt but never shows it.
  record().gameStarts = 100;
  // Armed by hand, to show that even then a count of 100 keeps the prompt away.
  record().rateRemindOn = true;
  for (int visit = 0; visit < 3; ++visit) {
    Open();
    EXPECT_FALSE(Shown("RatePanel"));
  }

  // "Never" ends it for good; "later" until the next arming.
  record().gameStarts = 3;
  record().rateRemindOn = true;
  Open();
  Tap("RateNeverButton");
  EXPECT_FALSE(record().rateRemind);
  // The launch count is still 3, at which the loop above saw the prompt, so the refusal has to
  // outlast it.
  Open();
  EXPECT_FALSE(Shown("RatePanel"));
}

// Only two statuses call for a panel: 0 asks the area question and 2 asks for the kind of
// advertising. With 1, 3 and 4 neither may open.
TEST_F(MenuFlowTest, ConsentStatusDecidesWhichConsentPanelOpens) {
  Settle();
  const struct {
    int status;
    const char* panel;
  } cases[] = {{0, "EEAAreaPanel"}, {2, "SelectAdsPanel"}, {1, nullptr}, {3, nullptr}, {4, nullptr}};
  for (const auto& c : cases) {
    record().statusEEA = c.status;
    Open();
    // A null panel means that none is expected; it is tested first because a std::string must not
    // be built from null.
    EXPECT_EQ(Shown("EEAAreaPanel"), c.panel && std::string(c.panel) == "EEAAreaPanel") << c.status;
    EXPECT_EQ(Shown("SelectAdsPanel"), c.panel && std::string(c.panel) == "SelectAdsPanel") << c.status;
  }
}

// Declared ahead because a case holds a function that takes the fixture, while the fixture takes
// the case as its parameter.
class BackKeyTest;

struct BackCase {
  const char* name;
  std::function<void(BackKeyTest&)> setUp;
  std::vector<const char*> closedByOne;  // gone after one press
  std::vector<const char*> stillOpen;
};

// The using lines make protected members public, since the functions in the table below are not
// members of the fixture.
class BackKeyTest : public MenuFixture, public ::testing::WithParamInterface<BackCase> {
 public:
  using MenuFixture::menu;
  using MenuFixture::record;
  using MenuFixture::Tap;

  // A garage panel, which the garage itself will open later.
  void OpenGaragePanel(Ref<GameObject> HelicopterManager::*field, const char* name) {
    // The field is passed as a pointer to member, so one helper serves any panel reference of the
    // garage. The object is made under the garage's canvas and stored in that field, as it would
    // be with the panel open.
    HelicopterManager& garage = *menu().helicopterManager;
    garage.*field = rt.CreateObject(name, &garage.mainCanvas->transform());
  }
};

// Names the case in the test's output, where the default would be a dump of its bytes.
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

// Sets up one situation, presses back once and checks that one layer at most has gone. Panels in
// stillOpen are checked only after the press, so they may also be ones that the press itself
// opened, such as the exit panel.
TEST_P(BackKeyTest, FirstApplicableRowOnly) {
  Settle();
  Open();
  GetParam().setUp(*this);
  Frame();
  // Without this a panel that never opened would count as closed.
  for (const char* name : GetParam().closedByOne) ASSERT_TRUE(Shown(name)) << name << " before";
  Quiet();
  PressBack();
  for (const char* name : GetParam().closedByOne) EXPECT_FALSE(Shown(name)) << name;
  for (const char* name : GetParam().stillOpen) EXPECT_TRUE(Shown(name)) << name;
}

// Where two panels are open, a row fixes which one has precedence: the first list holds the one
// that must go, the second the one that must wait for another press.
const BackCase kBackCases[] = {
    {"NothingOpenOffersToLeave", [](BackKeyTest&) {}, {}, {"ExitPanel"}},
    {"ExitPanelClosesOnTheNextPress", [](BackKeyTest& t) { t.menu().InstantiateExitPanel(); },
     {"ExitPanel"}, {}},
    {"PurchaseQuestionClosesAloneNotTheGarage",
     [](BackKeyTest& t) {
       t.Tap("GarageButton");
       t.OpenGaragePanel(&HelicopterManager::buyPanel, "BuyPanel");
     },
     {"BuyPanel"}, {"GarageBackButton"}},
    {"MoreGoldBeforeTheGarage",
     [](BackKeyTest& t) {
       t.Tap("GarageButton");
       t.menu().InstantiateMoreGoldPanel();
     },
     {"MoreGoldPanel"}, {"GarageBackButton"}},
    {"GarageClosesBeforeTheLevels",
     [](BackKeyTest& t) {
       t.menu().OpenLevelsPanel();
       t.menu().OpenHelicoptersGarage();
     },
     {"GarageBackButton"}, {"LevelsPanel"}},
    {"LevelsPanelCloses", [](BackKeyTest& t) { t.Tap("PlayButton"); }, {"LevelsPanel"}, {}},
    {"AboutBeforeTheLevels",
     [](BackKeyTest& t) {
       t.menu().OpenLevelsPanel();
       t.menu().InstantiateAboutPanel();
     },
     {"AboutPanel"}, {"LevelsPanel"}},
    {"AdvertisingChoiceBeforeAnyClaimFallsThroughToTheExitPanel",
     [](BackKeyTest& t) {
       // Settle has recorded a claim for today; taking it back makes this a player who has never
       // claimed. The advertising choice then can't be dismissed, and the press goes on to the
       // exit panel.
       t.record().lastDay2 = SerializationData::kNoDay;
       t.menu().InstantiateSelectAdsPanel();
     },
     {}, {"SelectAdsPanel", "ExitPanel"}},
    {"AdvertisingChoiceAfterAClaimCloses",
     [](BackKeyTest& t) { t.menu().InstantiateSelectAdsPanel(); }, {"SelectAdsPanel"}, {}},
    {"DailyRewardStaysAndTheExitPanelComesOnTop",
     [](BackKeyTest& t) { t.menu().InstantiateRegularPlayPanel(1); }, {},
     {"RegularPlayPanel", "ExitPanel"}},
    {"TranslationHelpClosesOverTheLanguagePanel",
     [](BackKeyTest& t) {
       t.Tap("LanguageButton");
       t.Tap("TranslationHelpButton");
     },
     {"TranslationHelpPanel"}, {"LanguagePanel"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, BackKeyTest, ::testing::ValuesIn(kBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no language chosen the language panel is the only way on, so the key may neither close it
// nor offer to leave.
TEST_F(MenuFlowTest, BackKeyWithNoLanguageChosenDoesNothing) {
  Open();
  PressBack();
  EXPECT_FALSE(Shown("ExitPanel"));
  EXPECT_TRUE(Shown("LanguagePanel"));
}

TEST_F(MenuFlowTest, SaveNoticeIsToldOnceInThePlayersWords) {
  Settle();
  record().language = 9;
  // Three bytes are no valid save, so the load below fails and leaves a notice pending.
  Storage::WriteBytesAtomic("serialDat.gd", std::vector<uint8_t>{1, 2, 3});
  // The load works on the current record, so the settled one is copied first and put back
  // afterwards. The notice stays pending, and the menu still opens with no other prompt in the
  // way.
  SerializationData live = record();
  Serializer::LoadData();
  *SerializationData::currentData = live;
  ASSERT_NE(Serializer::pendingNotice(), SaveNotice::none);

  Open();
  ASSERT_TRUE(Shown("SaveNoticePanel"));
  EXPECT_NE(TextOf("NoticeLine").find("could not be read"), std::string::npos);
  EXPECT_EQ(TextOf("NoticeOkButton"), Item::ok);
  Tap("NoticeOkButton");
  EXPECT_FALSE(Shown("SaveNoticePanel"));
  // The second opening has the same record, so only the notice having been used up can keep the
  // panel away.
  Open();
  EXPECT_FALSE(Shown("SaveNoticePanel")) << "told once";
}

}  // namespace
}  // namespace hh::testing
