/*
 * Runs the simulated ads inside a runtime and checks their flags, callbacks and log as frames
 * pass. Load requests are answered and shown ads are closed by a later Pump, which a runtime frame
 * also performs, so tests pump or run frames before they expect an answer. The fixture's callbacks
 * write what they hear into one list, which makes their order testable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../device/TempDataDir.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"
#include "platform/services/SimulatedAdvertising.hpp"

namespace hh {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kShowSeconds = 0.5;
// The flag appears in the log as npa=1 when true and npa=0 when false.
const AdRequest kNonPersonalised{true};
const AdRequest kPersonalised{false};

class SimulatedAdvertisingTest : public ::testing::Test {
 protected:
  SimulatedAdvertisingTest() {
    ads = rt.AddModule(std::make_unique<SimulatedAdvertising>());
    ads->SetShowSeconds(kShowSeconds);
    ads->onRewarded = [this](int amount) { heard.push_back("rewarded " + std::to_string(amount)); };
    ads->onRewardedClosed = [this] { heard.push_back("rewarded closed"); };
    ads->onInterstitialClosed = [this] { heard.push_back("interstitial closed"); };
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame, since a quotient just under a whole number would
  // otherwise lose one: 0.5 s gives 30 frames.
  void FramesFor(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  bool Logged(const std::string& line) const {
    return std::find(ads->Log().begin(), ads->Log().end(), line) != ads->Log().end();
  }

  TempDataDir data;
  Runtime rt;
  SimulatedAdvertising* ads = nullptr;
  std::vector<std::string> heard;
};

TEST_F(SimulatedAdvertisingTest, RewardedReportsArriveOnlyFromTheMainLoop) {
  ads->Initialise("local-app");
  ads->LoadRewarded("local-rewarded", kNonPersonalised);
  EXPECT_FALSE(ads->IsRewardedLoaded()) << "a load answers later, not inside the call";
  Frames(1);
  ASSERT_TRUE(ads->IsRewardedLoaded());

  ads->ShowRewarded();
  EXPECT_TRUE(heard.empty()) << "nothing is reported from inside ShowRewarded";
  EXPECT_FALSE(ads->IsRewardedLoaded()) << "a shown ad is used up";
  EXPECT_TRUE(ads->IsShowingFullScreen());

  // 24 frames here and 6 below make exactly the 30 of the showing time.
  FramesFor(kShowSeconds - 0.1);
  EXPECT_TRUE(heard.empty()) << "closed too early";
  FramesFor(0.1);
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded 1", "rewarded closed"}));
  EXPECT_FALSE(ads->IsShowingFullScreen());

  // The whole log is compared, so an extra or reordered entry fails too.
  EXPECT_EQ(ads->Log(), (std::vector<std::string>{"initialised app=local-app",
                                                  "rewarded requested unit=local-rewarded npa=1", "rewarded loaded",
                                                  "rewarded shown npa=1", "rewarded earned amount=1",
                                                  "rewarded closed"}));
}

TEST_F(SimulatedAdvertisingTest, ShowingTimeRunsWhileTheGameIsPaused) {
  ads->Initialise("local-app");
  ads->LoadInterstitial("local-interstitial", kPersonalised);
  Frames(1);
  ads->ShowInterstitial();
  // Scaled time stands still from here, so the ad can close only if it counts unscaled time.
  Time::SetTimeScale(0.0f);
  FramesFor(kShowSeconds + 0.1);
  EXPECT_EQ(heard, (std::vector<std::string>{"interstitial closed"}));
  EXPECT_TRUE(Logged("interstitial shown npa=0"));
}

TEST_F(SimulatedAdvertisingTest, SettingsDecideWhatLoads) {
  struct Case {
    const char* settings;
    bool initialise;
    bool interstitialLoads;
    bool rewardedLoads;
  };
  const std::vector<Case> cases = {
      {"{}", true, true, true},
      {R"({"adsAvailable": false})", true, false, false},
      {R"({"rewardedAvailable": false})", true, true, false},
      {"{}", false, false, false},
  };
  // The last case repeats the empty settings without Initialise, so nothing but that call explains
  // why nothing loads.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.settings) + (c.initialise ? "" : " without Initialise"));
    data.WriteSettings(c.settings);
    SimulatedAdvertising local;
    if (c.initialise) local.Initialise("local-app");
    local.LoadInterstitial("local-interstitial", kPersonalised);
    local.LoadRewarded("local-rewarded", kPersonalised);
    // This object is not a module of the runtime, so no frame pumps it.
    local.Pump();
    EXPECT_EQ(local.IsInterstitialLoaded(), c.interstitialLoads);
    EXPECT_EQ(local.IsRewardedLoaded(), c.rewardedLoads);
  }
}

TEST_F(SimulatedAdvertisingTest, ClosingEarlyPaysNothingAndTheAmountComesFromSettings) {
  for (auto [settings, expected] :
       std::vector<std::pair<const char*, std::vector<std::string>>>{
           {R"({"rewardedWatched": false})", {"rewarded closed"}},
           {R"({"rewardedAmount": 3})", {"rewarded 3", "rewarded closed"}}}) {
    SCOPED_TRACE(settings);
    data.WriteSettings(settings);
    // Both rounds use the same module and list, so what the first round heard has to go.
    heard.clear();
    ads->Initialise("local-app");
    ads->LoadRewarded("local-rewarded", kPersonalised);
    Frames(1);
    ads->ShowRewarded();
    FramesFor(kShowSeconds + 0.1);
    EXPECT_EQ(heard, expected);
  }
}

TEST_F(SimulatedAdvertisingTest, ShowsThatCannotHappenAreIgnored) {
  ads->Initialise("local-app");
  // Nothing is loaded yet: both calls leave a log entry and start no ad.
  ads->ShowInterstitial();
  ads->ShowRewarded();
  EXPECT_TRUE(Logged("interstitial not loaded"));
  EXPECT_TRUE(Logged("rewarded not loaded"));

  ads->LoadInterstitial("local-interstitial", kPersonalised);
  ads->LoadRewarded("local-rewarded", kPersonalised);
  Frames(1);
  ads->ShowInterstitial();
  ads->ShowRewarded();  // one full-screen ad at a time
  // The refused show does not use up the loaded ad.
  EXPECT_TRUE(ads->IsRewardedLoaded());
  ads->LoadInterstitial("local-interstitial", kPersonalised);  // while it is showing
  // Twice the showing time would also let a wrongly queued second ad close and be heard.
  FramesFor(kShowSeconds * 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"interstitial closed"}));
  EXPECT_FALSE(ads->IsInterstitialLoaded());
}

TEST_F(SimulatedAdvertisingTest, LoadFromACloseCallbackAnswersAtTheNextPump) {
  // This replaces the fixture's callback, so the test reads the log instead of the heard list. The
  // new load is requested from inside the pump that closes the ad and must not be answered by that
  // same pump.
  ads->onRewardedClosed = [this] { ads->LoadRewarded("local-rewarded", kNonPersonalised); };
  ads->Initialise("local-app");
  ads->LoadRewarded("local-rewarded", kPersonalised);
  ads->Pump();
  ads->ShowRewarded();
  FramesFor(kShowSeconds);
  ASSERT_TRUE(Logged("rewarded closed"));
  EXPECT_FALSE(ads->IsRewardedLoaded());
  Frames(1);
  EXPECT_TRUE(ads->IsRewardedLoaded());
  EXPECT_EQ(ads->Log().back(), "rewarded loaded");
}

TEST_F(SimulatedAdvertisingTest, BannerIsVisibleOnlyOnceLoadedAndWanted) {
  ads->Initialise("local-app");
  ads->RequestBanner("local-banner", kNonPersonalised);
  // Asked for before the banner is loaded, the wish is kept, and the next frame makes it visible
  // without a second call.
  ads->ShowBanner();
  EXPECT_FALSE(ads->IsBannerVisible());
  Frames(1);
  EXPECT_TRUE(ads->IsBannerVisible());
  ads->HideBanner();
  EXPECT_FALSE(ads->IsBannerVisible());
  ads->ShowBanner();
  // Drops the banner itself and not only the wish, so showing it again has no effect.
  ads->DestroyBanner();
  EXPECT_FALSE(ads->IsBannerVisible());
  ads->ShowBanner();
  EXPECT_FALSE(ads->IsBannerVisible()) << "a destroyed banner must be requested again";
  EXPECT_TRUE(Logged("banner requested unit=local-banner npa=1"));
}

}  // namespace
}  // namespace hh
