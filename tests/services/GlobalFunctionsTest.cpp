/*
 * Checks the services object itself: that a single one lives through scene changes, that it starts
 * the ad provider, and that its sounds and analytics events come out as expected. The first test
 * builds a bare Runtime so that it can register its own scenes; the others use the shared services
 * fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ServicesFixture.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Config.hpp"
#include "services/GlobalFunctions.hpp"

namespace hh {
namespace {

// The launch scene makes the services object; coming back to it must not make a second.
TEST(GlobalFunctionsTest, OneSurvivesEverySceneLoad) {
  Runtime rt;
  rt.RegisterScene("Launch", [](Runtime& r) {
    GameObject* o = r.CreateObject("GlobalFunctions");
    o->tag = GlobalFunctions::kTag;
    o->AddComponent<GlobalFunctions>();
  });
  rt.RegisterScene("Menu", [](Runtime&) {});
  rt.LoadScene("Launch");
  GameObject* first = rt.FindWithTag(GlobalFunctions::kTag);
  // Going back to "Launch" runs its builder again and makes a second tagged object. After one
  // frame just one may remain, and it must be the first, since other code may hold a pointer to
  // it.
  for (const char* scene : {"Menu", "Launch", "Menu"}) {
    rt.LoadScene(scene);
    rt.Frame(0.02f);
    ASSERT_EQ(rt.FindAllWithTag(GlobalFunctions::kTag).size(), 1u) << scene;
    EXPECT_EQ(rt.FindWithTag(GlobalFunctions::kTag), first);
  }
}

}  // namespace
}  // namespace hh

namespace hh {
namespace {

class ServicesObjectTest : public testing::ServicesFixture {};

TEST_F(ServicesObjectTest, TheLaunchSceneStartsTheAdvertisingServiceWithTheConfiguredApp) {
  ASSERT_FALSE(ads->Log().empty());
  EXPECT_EQ(ads->Log().front(), "initialised app=" + Config::GetString(GlobalFunctions::kAppIdKey));
}

TEST_F(ServicesObjectTest, EachInterfaceSoundIsItsOwnShortClip) {
  struct Case {
    int number;
    const char* file;
    float longest;  // seconds: interface sounds stay out of the way
  };
  const std::vector<Case> cases = {
      {GlobalFunctions::kClickSound, "ui_click.wav", 0.2f},  {GlobalFunctions::kPurchaseSound, "ui_purchase.wav", 2.5f},
      {GlobalFunctions::kHookSound, "hook_clank.wav", 1.0f}, {GlobalFunctions::kCrashSound, "heli_crash.wav", 2.5f},
      {GlobalFunctions::kStarSound, "win_star.wav", 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The same number indexes uiSounds and is passed to PlayButtonSound.
    const auto& clip = services->uiSounds[c.number];
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), c.file);
    EXPECT_FALSE(clip->empty());
    EXPECT_LE(clip->length(), c.longest);
    // Compared with the count just before, because clips from earlier cases may still be playing.
    const int before = audio->activeVoices();
    services->PlayButtonSound(c.number);
    EXPECT_EQ(audio->activeVoices(), before + 1);
  }
}

TEST_F(ServicesObjectTest, AnAnalyticsEventCarriesOneParameterNamedLikeTheEvent) {
  // The second argument must not reach the event: the parameter takes the event's name, and the
  // third argument becomes its value.
  services->SendAnalyticsMessage("kel_level_win", "ignored", "4 3");
  ASSERT_EQ(analytics.Events().size(), 1u);
  const FileAnalytics::Event& e = analytics.Events().back();
  EXPECT_EQ(e.name, "kel_level_win");
  EXPECT_EQ(e.param, "kel_level_win");
  EXPECT_EQ(e.value, "4 3");
}

}  // namespace
}  // namespace hh
