/*
 * Checks the single panels of the menu: daily reward, more gold, advertising choice, exit and the
 * layout for long languages. The tests set up the save record, open the scene, tap buttons by name
 * and then look at three places: the live record, the saved file and the logs of advertising and
 * opened links. Two parameterised suites cover the rewarded-video button and the sizes of panels
 * by language. The helpers of the common fixture search those logs.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Config.hpp"
#include "platform/device/Settings.hpp"
#include "platform/device/Storage.hpp"

namespace hh::testing {
namespace {

class MenuPanelsTest : public MenuFixture {
 protected:
  // Counts the log lines that contain the text. The log keeps growing, so the tests compare the
  // count before and after a step.
  int Logged(const std::string& what) {
    const auto& log = ads->Log();
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& l) { return l.find(what) != std::string::npos; }));
  }
  // The address is looked up in the configuration by its key, so the test holds for whatever
  // address is set there.
  bool Opened(const char* key) {
    const auto& urls = Device::OpenedUrls();
    return std::find(urls.begin(), urls.end(), Config::GetString(key)) != urls.end();
  }
};

// Claims on the two days before make this the third day, which pays 1500: 20 + 1500 = 1520. The
// streak doesn't start over after it, so the next day pays 1500 again.
TEST_F(MenuPanelsTest, ThirdDayInARowPaysMostAndStaysTheThirdDay) {
  Settle();
  record().lastDay1 = kToday - 2;
  record().lastDay2 = kToday - 1;
  record().gold = 20;
  Open();
  ASSERT_TRUE(Shown("RegularPlayPanel"));
  EXPECT_FALSE(Part<Button>("Day1Button").interactable);
  EXPECT_FALSE(Part<Button>("Day2Button").interactable);
  EXPECT_EQ(TextOf("TakeGoldButton"), Item::day3);
  Tap("TakeGoldButton");
  EXPECT_FALSE(Shown("RegularPlayPanel"));
  EXPECT_EQ(record().gold, 1520);
  EXPECT_EQ(Saved().gold, 1520) << "a gold change saves";
  // A claim shifts the two stored days: the newest moves to lastDay1 and today takes its place.
  EXPECT_EQ(record().lastDay1, kToday - 1);
  EXPECT_EQ(record().lastDay2, kToday);

  Device::SetToday(kToday + 1);
  Open();
  ASSERT_TRUE(Shown("RegularPlayPanel"));
  EXPECT_EQ(menu().regularPlayReward, 1500);
  EXPECT_FALSE(Part<Button>("Day2Button").interactable);
}

// Takes the child by position without a check, so the object must have more than index children.
GameObject& Child(GameObject& o, int index) { return o.transform().children()[index]->gameObject(); }

// The reward is 5000, so 7 becomes 5007, and it is saved at once. The liked state has to hold when
// the panel is built anew as well as in the one still open.
TEST_F(MenuPanelsTest, LikedPageIsPaidOnceAndThenShowsDone) {
  Settle();
  record().gold = 7;
  Open();
  Tap("GoldButton");
  ASSERT_TRUE(Shown("MoreGoldPanel"));
  ASSERT_TRUE(Part<Button>("LikeButton").interactable);
  Tap("LikeButton");
  EXPECT_TRUE(Opened(MenuManager::kSocialPageKey));
  EXPECT_TRUE(record().facebook);
  EXPECT_EQ(Saved().gold, 5007);
  EXPECT_FALSE(Part<Button>("LikeButton").interactable);

  // Opened again with the page liked: disabled, "done", its icon gone.
  Tap("CloseButton");
  EXPECT_FALSE(Shown("MoreGoldPanel"));
  Tap("GoldButton");
  GameObject& like = *Find("LikeButton");
  EXPECT_FALSE(like.GetComponent<Button>()->interactable);
  EXPECT_EQ(TextOf("LikeButton"), Item::done);
  EXPECT_FALSE(Child(like, 0).activeSelf());
}

// One state of advertising and what the watch button must make of it. A new request is expected
// only if advertising runs but has no video.
struct VideoCase {
  const char* name;
  bool adsStarted;
  bool videoAvailable;
  bool watchable;
  int newRequests;  // made by opening the panel
};

class RewardedVideoTest : public MenuPanelsTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(RewardedVideoTest, WatchButtonOnlyWithAVideoReady) {
  const VideoCase& c = GetParam();
  // The settings are read from a file, so it is written and reloaded before the menu opens and
  // advertising starts.
  if (!c.videoAvailable) {
    const std::string json = R"({"rewardedAvailable": false})";
    Storage::WriteBytesAtomic(Settings::kFileName, std::vector<uint8_t>(json.begin(), json.end()));
    Settings::Reload();
  }
  Settle();
  Open();
  if (c.adsStarted) services->LoadAds(GlobalFunctions::kPersonalised);
  // Gives the advertising started above a second to finish its first requests, so that they don't
  // mix with the one the panel may make.
  FramesFor(1.0);
  // Taken just before the tap, so the difference below counts only what opening the panel asked
  // for.
  const int before = Logged("rewarded requested");
  Tap("GoldButton");
  GameObject& watch = *Find("WatchAdsButton");
  EXPECT_EQ(watch.GetComponent<Button>()->interactable, c.watchable);
  EXPECT_EQ(TextOf("WatchAdsButton"), c.watchable ? "+1000" : Item::tryagain);
  EXPECT_EQ(Child(watch, 0).activeSelf(), c.watchable) << "the video icon";
  EXPECT_EQ(Logged("rewarded requested") - before, c.newRequests);
  Settings::Reload();
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardedVideoTest,
                         ::testing::Values(VideoCase{"Ready", true, true, true, 0},
                                           VideoCase{"NoneLoadedAsksAgain", true, false, false, 1},
                                           VideoCase{"AdvertisingNotStarted", false, true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The menu's own social-page button: the page, no reward; it makes way for the garage.
TEST_F(MenuPanelsTest, TheSocialButtonOpensThePageWithoutPaying) {
  Settle();
  record().gold = 7;
  Open();
  Tap("SocialButton");
  EXPECT_TRUE(Opened(MenuManager::kSocialPageKey));
  EXPECT_EQ(record().gold, 7);
  EXPECT_FALSE(record().facebook);
  Tap("GarageButton");
  EXPECT_FALSE(Shown("SocialButton"));
  Tap("GarageBackButton");
  EXPECT_TRUE(Shown("SocialButton"));
}

// Refusing advertising stores no choice of a kind but the status that asks for one, so the
// question returns at the next visit.
TEST_F(MenuPanelsTest, NoAdvertisingStoresTheQuestionSavesAndLeavesThenAsksAgain) {
  Settle();
  record().statusEEA = MenuManager::kStatusNoTypeChosen;
  Open();
  ASSERT_TRUE(Shown("SelectAdsPanel"));
  EXPECT_FALSE(Shown("CloseButton")) << "a first choice cannot be dismissed";
  Tap("NoAdsButton");
  // The request to leave is only noted here, which lets the test go on and open the menu a second
  // time.
  EXPECT_TRUE(rt.quitRequested());
  EXPECT_EQ(Saved().statusEEA, MenuManager::kStatusNoTypeChosen);
  Open();
  EXPECT_TRUE(Shown("SelectAdsPanel"));
}

// The close button depends on the stored status: while no kind is chosen the panel must be
// answered, and afterwards it may be left as it was.
TEST_F(MenuPanelsTest, AdvertisingChoiceHasACloseButtonOnlyOnceAChoiceWasMade) {
  Settle();
  record().statusEEA = MenuManager::kStatusUndetermined;
  Open();
  Tap("EEAYesButton");
  EXPECT_EQ(record().statusEEA, MenuManager::kStatusNoTypeChosen);
  ASSERT_TRUE(Shown("SelectAdsPanel"));
  EXPECT_FALSE(Shown("CloseButton"));
  Tap("NonPersonalizedAdsButton");
  EXPECT_EQ(record().statusEEA, MenuManager::kStatusNonPersonalised);
  EXPECT_FALSE(Shown("SelectAdsPanel"));

  // From the options: the choice may be changed or kept.
  Tap("OptionsButton");
  Tap("AdsSettingsButton");
  ASSERT_TRUE(Shown("SelectAdsPanel"));
  ASSERT_TRUE(Shown("CloseButton"));
  // Closing must leave the earlier choice untouched.
  Tap("CloseButton");
  EXPECT_FALSE(Shown("SelectAdsPanel"));
  EXPECT_EQ(record().statusEEA, MenuManager::kStatusNonPersonalised);
  Tap("AdsSettingsButton");
  // Counted before the tap, because the log may already hold such lines from earlier.
  const int personalised = Logged("npa=0");
  Tap("PersonalizedAdsButton");
  EXPECT_EQ(record().statusEEA, MenuManager::kStatusPersonalised);
  EXPECT_GT(Logged("npa=0"), personalised) << "advertising restarts with personalised requests";
}

TEST_F(MenuPanelsTest, ExitPanelSavesOffersAnotherGameAndLeaves) {
  Settle();
  Open();
  // Changed only after the menu has opened, so the saved 44 can come only from opening the exit
  // panel.
  record().gold = 44;
  Tap("ExitButton");
  ASSERT_TRUE(Shown("ExitPanel"));
  EXPECT_EQ(Saved().gold, 44) << "opening the exit panel saves";
  EXPECT_EQ(TextOf("ExitPanel"), Item::exitquestion);
  const std::string title = Find("OtherGameTitle")->GetComponent<Text>()->text;
  const std::string picture = Find("OtherGamePicture")->GetComponent<Image>()->sprite.path;
  // The test doesn't know which game is on offer, so it finds the index by the picture and uses it
  // to check the title and the link.
  int shown = -1;
  for (int g = 0; g < static_cast<int>(menu().anotherGameSprites.size()); ++g)
    if (menu().anotherGameSprites[g].path == picture) shown = g;
  // Stops here if no picture matched, since -1 must not be used as an index below.
  ASSERT_GE(shown, 0);
  EXPECT_EQ(title, MenuManager::kOtherGames[shown].title) << "the title belongs to the picture";
  Tap("OtherGameButton");
  EXPECT_TRUE(Opened(MenuManager::kOtherGames[shown].linkKey));
  // Looking at another game isn't leaving; only the yes button asks to quit.
  EXPECT_FALSE(rt.quitRequested());
  Tap("ExitYesButton");
  EXPECT_TRUE(rt.quitRequested());
}

TEST_F(MenuPanelsTest, OtherGameOutsideTheListOpensNothing) {
  Settle();
  Open();
  // The list of opened links is shared by the whole program and may hold some from earlier tests.
  Device::ClearOpenedUrls();
  // Both ends are tried, one index too high and one below zero.
  menu().AnotherGameButton(4);
  menu().AnotherGameButton(-1);
  EXPECT_TRUE(Device::OpenedUrls().empty());
}

struct SizeCase {
  int language;
  const char* panel;
  const char* part;
  Vec2 size;
};

// Opens one panel in a given language and measures one part of it. The test calls it twice, each
// time with a freshly built scene, so no size carries over from the first language.
class LanguageLayoutTest : public MenuPanelsTest, public ::testing::WithParamInterface<SizeCase> {
 protected:
  Vec2 SizeIn(int language) {
    // Set before the scene opens, because the menu reads its language while it is being built.
    record().language = language;
    Open();
    const std::string panel = GetParam().panel;
    // Opened directly, since a settled record brings up no prompt by itself.
    if (panel == "RatePanel") menu().InstantiateRatePanel();
    if (panel == "MoreGoldPanel") menu().InstantiateMoreGoldPanel();
    if (panel == "RegularPlayPanel") menu().InstantiateRegularPlayPanel(1);
    GameObject* part = Find(GetParam().part);
    EXPECT_NE(part, nullptr) << GetParam().part;
    // A part that isn't found fails the check above, and a zero size is returned in place of
    // reading through null.
    return part ? RectTransform::Of(*part).sizeDelta : Vec2{};
  }
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.panel << " " << c.part << " in " << c.language; }

TEST_P(LanguageLayoutTest, LongLanguagesGetTheirOwnSizes) {
  Settle();
  const Vec2 english = SizeIn(1);
  const Vec2 shown = SizeIn(GetParam().language);
  EXPECT_FLOAT_EQ(shown.x, GetParam().size.x);
  EXPECT_FLOAT_EQ(shown.y, GetParam().size.y);
  // Shows that the language changed something: if its size were the English one, the two checks
  // above would prove nothing about a layout of its own.
  EXPECT_NE(english, shown) << "English keeps the template's size";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LanguageLayoutTest,
    ::testing::Values(SizeCase{10, "RatePanel", "RateFrame", {1080, 450}},
                      SizeCase{10, "RatePanel", "RateLaterButton", {190, 80}},
                      SizeCase{9, "RatePanel", "RateFrame", {760, 450}},
                      SizeCase{7, "RatePanel", "RateFrame", {660, 450}},
                      SizeCase{10, "MoreGoldPanel", "MoreGoldFrame", {580, 480}},
                      SizeCase{9, "MoreGoldPanel", "MoreGoldFrame", {900, 480}},
                      SizeCase{7, "MoreGoldPanel", "MoreGoldFrame", {600, 480}},
                      SizeCase{10, "RegularPlayPanel", "RegularPlayFrame", {900, 370}},
                      SizeCase{10, "RegularPlayPanel", "Day3Button", {260, 200}}),
    [](const auto& info) {
      // Part and language together name each case, as in RateFrame_10, and must stay unique within
      // the suite. The underscore is used because test names allow only letters, digits and
      // underscores.
      return std::string(info.param.part) + "_" + std::to_string(info.param.language);
    });

TEST_F(MenuPanelsTest, BanglaMovesTheDayBlocksApart) {
  Settle();
  record().language = 10;
  Open();
  // On day 2 the middle block is the one on offer and goes by the take-gold name, so Day2Button
  // isn't looked for. The three blocks stand 280 apart around the centre.
  menu().InstantiateRegularPlayPanel(2);
  EXPECT_EQ(RectTransform::Of(*Find("Day1Button")).anchoredPosition, (Vec2{-280.0f, 150.0f}));
  EXPECT_EQ(RectTransform::Of(*Find("TakeGoldButton")).anchoredPosition, (Vec2{0.0f, 150.0f}));
  EXPECT_EQ(RectTransform::Of(*Find("Day3Button")).anchoredPosition, (Vec2{280.0f, 150.0f}));
}

}  // namespace
}  // namespace hh::testing
