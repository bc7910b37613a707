#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.hpp"
#include "platform/device/Config.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "services/InterstitialAd.hpp"

namespace hh {
namespace {

constexpr int kStartGold = 200;

class AdvertisingTest : public testing::ServicesFixture {
 protected:
  void SetUp() override {
    record().gold = kStartGold;
    EnterScene(nullptr);
  }

  // The stand-in's log from a mark on.
  std::vector<std::string> LogSince(size_t mark) const {
    // A mark is an earlier ads->Log().size(), so the result holds the lines appended since then,
    // and is empty if there are none.
    return {ads->Log().begin() + static_cast<std::ptrdiff_t>(mark), ads->Log().end()};
  }
  std::vector<std::string> RequestsSince(size_t mark) const {
    std::vector<std::string> out;
    for (const std::string& line : LogSince(mark))
      if (line.find(" requested ") != std::string::npos) out.push_back(line);
    return out;
  }
  // Builds the whole expected log line, for example "banner requested unit=<configured id> npa=1",
  // so a wrong unit or flag fails the comparison.
  static std::string Requested(const char* kind, const char* unitKey, int npa) {
    return std::string(kind) + " requested unit=" + Config::GetString(unitKey) + " npa=" + std::to_string(npa);
  }
  bool Logged(const std::string& line) const {
    for (const std::string& l : ads->Log())
      if (l == line) return true;
    return false;
  }
  // Plays the loaded video until it is off the screen. The limit of 600 frames makes an ad that
  // stays open end in a failed check instead of a hang. A failed ASSERT here leaves this helper,
  // not the test that called it.
  void WatchRewarded() {
    ASSERT_TRUE(services->RewardedLoaded());
    services->ShowRewarded();
    for (int i = 0; i < 600 && ads->IsShowingFullScreen(); ++i) Frame();
    Frame();
  }
};

TEST_F(AdvertisingTest, EveryRequestCarriesTheNonPersonalisedFlagOfTheType) {
  // No video to be had, so that asking for one later requests it again.
  data.WriteSettings(R"({"rewardedAvailable": false})");
  for (int type : {GlobalFunctions::kNonPersonalised, GlobalFunctions::kPersonalised}) {
    SCOPED_TRACE(type);
    const size_t mark = ads->Log().size();
    services->LoadAds(type);
    // Comparing whole vectors also fixes the order, interstitial, banner, rewarded, and rules out
    // a fourth request.
    EXPECT_EQ(RequestsSince(mark), (std::vector<std::string>{
                                       Requested("interstitial", GlobalFunctions::kInterstitialIdKey, type),
                                       Requested("banner", GlobalFunctions::kBannerIdKey, type),
                                       Requested("rewarded", GlobalFunctions::kRewardedIdKey, type),
                                   }));
    Frame();
    EXPECT_FALSE(ads->IsBannerVisible()) << "the banner waits for an in-level panel";

    // The requests made later, when one is missing, carry the same flag.
    const size_t later = ads->Log().size();
    // RewardedLoaded is more than a query: with no video ready it also sends a request, which the
    // next check counts.
    EXPECT_FALSE(services->RewardedLoaded());
    EXPECT_EQ(RequestsSince(later),
              (std::vector<std::string>{Requested("rewarded", GlobalFunctions::kRewardedIdKey, type)}));
  }
}

TEST_F(AdvertisingTest, BeforeAdvertisingIsStartedNothingIsRequestedAndPlayGoesOn) {
  const size_t mark = ads->Log().size();
  // Each of these calls must cope with ads that do not exist yet, as LoadAds has not run in this
  // test.
  services->CheckAndLoadAds();
  services->ShowBanner();
  services->ShowInterstitial();
  EXPECT_FALSE(services->RewardedLoaded());
  services->ShowRewarded();
  services->HideBanner();
  services->DestroyAll();
  Frames(3);
  EXPECT_TRUE(RequestsSince(mark).empty());
  EXPECT_FALSE(services->interstitial);
  EXPECT_FALSE(services->bannerView);
  EXPECT_EQ(services->rewarded, nullptr);

  services->LoadAds(GlobalFunctions::kPersonalised);
  // Taken after LoadAds, so its own requests are not counted. No frame runs in between: ads just
  // asked for must not be asked for again.
  const size_t started = ads->Log().size();
  services->CheckAndLoadAds();
  EXPECT_TRUE(RequestsSince(started).empty()) << "once started, a level start finds nothing missing";
}

TEST_F(AdvertisingTest, TheCounterGoesBackToZeroOnlyWhenAnAdvertisementIsShown) {
  struct Case {
    const char* settings;
    bool shown;
  };
  // With no ads available the call shows nothing, leaves the counter at 3 and requests one ad.
  // With default settings it shows the ad, sets the counter to 0 and requests nothing.
  for (const Case& c : {Case{R"({"adsAvailable": false})", false}, Case{"{}", true}}) {
    SCOPED_TRACE(c.settings);
    data.WriteSettings(c.settings);
    services->LoadAds(GlobalFunctions::kPersonalised);
    Frame();
    record().adCounter = 3;
    const size_t mark = ads->Log().size();
    services->ShowInterstitial();
    EXPECT_EQ(ads->IsShowingInterstitial(), c.shown);
    EXPECT_EQ(record().adCounter, c.shown ? 0 : 3) << "so that the next win or loss tries again";
    EXPECT_EQ(RequestsSince(mark).size(), c.shown ? 0u : 1u);
    // Lets a shown ad run to its end, so the check after the loop starts with none on screen.
    for (int i = 0; i < 600 && ads->IsShowingFullScreen(); ++i) Frame();
  }
  // Shown and closed: the next call finds none loaded and asks for one, leaving the counter alone.
  record().adCounter = 1;
  const size_t mark = ads->Log().size();
  services->ShowInterstitial();
  // The trailing 0 is the flag that goes with kPersonalised; kNonPersonalised sends 1.
  EXPECT_EQ(RequestsSince(mark),
            (std::vector<std::string>{Requested("interstitial", GlobalFunctions::kInterstitialIdKey, 0)}));
  EXPECT_EQ(record().adCounter, 1);
}

TEST_F(AdvertisingTest, RewardedLoadedAsksForAVideoWhenNoneIsReady) {
  data.WriteSettings(R"({"rewardedAvailable": false})");
  services->LoadAds(GlobalFunctions::kPersonalised);
  Frame();
  size_t mark = ads->Log().size();
  EXPECT_FALSE(services->RewardedLoaded());
  EXPECT_EQ(RequestsSince(mark).size(), 1u);

  data.WriteSettings("{}");
  Frame();
  mark = ads->Log().size();
  // The video asked for by the earlier call is ready after a frame under the new settings, so this
  // call finds it and sends no second request.
  EXPECT_TRUE(services->RewardedLoaded());
  EXPECT_TRUE(RequestsSince(mark).empty());
}

TEST_F(AdvertisingTest, AChangeOfTypeKeepsTheRewardedVideoAndAWatchedOnePaysOnce) {
  services->LoadAds(GlobalFunctions::kPersonalised);
  Frame();
  // Kept to compare with the pointer after the second LoadAds: the rewarded service must be the
  // same object, not a replacement.
  AdvertisingService* instance = services->rewarded;
  ASSERT_NE(instance, nullptr);

  services->DestroyAll();
  EXPECT_TRUE(Logged("banner destroyed"));
  // The provider still holds a loaded interstitial, but the service's own object must report it as
  // not loaded once destroyed.
  EXPECT_TRUE(ads->IsInterstitialLoaded());
  EXPECT_FALSE(services->interstitial->IsLoaded()) << "a destroyed advertisement is never shown";
  const size_t mark = ads->Log().size();
  services->LoadAds(GlobalFunctions::kNonPersonalised);
  EXPECT_EQ(services->rewarded, instance);
  for (const std::string& line : RequestsSince(mark)) EXPECT_NE(line.find("npa=1"), std::string::npos) << line;
  Frame();

  const size_t watched = ads->Log().size();
  WatchRewarded();
  // LoadAds has run twice on the same rewarded service by now. A reward handler added on each run
  // would pay twice.
  EXPECT_EQ(record().gold, kStartGold + GlobalFunctions::kRewardGold) << "paid once, not once per LoadAds";
  EXPECT_EQ(Saved().gold, kStartGold + GlobalFunctions::kRewardGold);
  EXPECT_EQ(goldText->text, std::to_string(kStartGold + GlobalFunctions::kRewardGold));
  EXPECT_TRUE(services->newGoldPanel) << "the reward counts on the overlay like any gold";
  EXPECT_EQ(RequestsSince(watched),
            (std::vector<std::string>{Requested("rewarded", GlobalFunctions::kRewardedIdKey, 1)}))
      << "the next video is asked for as the player chose";
}

TEST_F(AdvertisingTest, AVideoClosedEarlyPaysNothingAndTheNextOneIsRequested) {
  data.WriteSettings(R"({"rewardedWatched": false})");
  services->LoadAds(GlobalFunctions::kPersonalised);
  Frame();
  const size_t mark = ads->Log().size();
  WatchRewarded();
  EXPECT_EQ(record().gold, kStartGold);
  // Even without a reward, closing the video must lead to exactly one request for the next.
  EXPECT_EQ(RequestsSince(mark).size(), 1u);
}

// What the player sees of the stand-in.
TEST_F(AdvertisingTest, TheBannerStripFollowsShowAndHide) {
  services->LoadAds(GlobalFunctions::kPersonalised);
  Frame();
  // LoadAds alone puts no strip on screen; it takes ShowBanner.
  EXPECT_EQ(Find("AdBanner"), nullptr);
  services->ShowBanner();
  Frame();
  EXPECT_NE(Find("AdBanner"), nullptr);
  services->HideBanner();
  Frame();
  EXPECT_EQ(Find("AdBanner"), nullptr);
}

TEST_F(AdvertisingTest, TheFullScreenAdvertisementClosesWithItsButton) {
  // Thirty seconds is far longer than the few frames run here, so the ad closes because of the tap
  // and not because its time is up.
  data.WriteSettings(R"({"adShowSeconds": 30})");
  services->LoadAds(GlobalFunctions::kPersonalised);
  Frame();
  services->ShowInterstitial();
  Frame();
  ASSERT_NE(Find("AdInterstitial"), nullptr);
  Tap("AdCloseButton");
  Frame();
  EXPECT_TRUE(Logged("interstitial closed"));
  EXPECT_EQ(Find("AdInterstitial"), nullptr);
}

TEST_F(AdvertisingTest, TheRewardedVideoCountsDownToItsReward) {
  data.WriteSettings(R"({"adShowSeconds": 3})");
  services->LoadAds(GlobalFunctions::kPersonalised);
  Frame();
  ASSERT_TRUE(services->RewardedLoaded());
  services->ShowRewarded();
  std::vector<std::string> shown;
  for (int i = 0; i < 600 && ads->IsShowingRewarded(); ++i) {
    Frame();
    GameObject* countdown = Find("RewardCountdown");
    if (!countdown) continue;
    const std::string& text = countdown->GetComponent<Text>()->text;
    // Stores a text just when it differs from the last one. The many frames showing "Reward in 3"
    // become one entry, and a number that came back would show up as an extra one.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
    EXPECT_EQ(record().gold, kStartGold) << "no gold before the end";
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Reward in 3", "Reward in 2", "Reward in 1"}));
  Frame();
  EXPECT_EQ(Find("AdRewarded"), nullptr);
  // The countdown itself pays nothing; the gold is checked again once the video has left the
  // screen.
  EXPECT_EQ(record().gold, kStartGold + GlobalFunctions::kRewardGold);
}

}  // namespace
}  // namespace hh
