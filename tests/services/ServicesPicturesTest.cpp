#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "ServicesFixture.hpp"
#include "content/SceneCatalog.hpp"
#include "content/UiFactory.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "startup/SceneNames.hpp"

namespace hh {
namespace {

using testing::FakeMenu;

// Big enough for a thumb.
constexpr float kSmallestTouchTarget = 80.0f;
constexpr float kEdgeTolerance = 0.5f;

struct Screen {
  int width;
  int height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// The options panel and the advertising stand-in drawn as a player sees them,
// on a wide and on a 4:3 screen. With HELIHAUL_SCREENSHOT_DIR set, the
// pictures are also written there for a person to look at.
class ServicesPicturesTest : public testing::ServicesFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  ServicesPicturesTest() : ServicesFixture(GetParam().width, GetParam().height, true) {}

  void SetUp() override {
    record().gold = 1250;
    record().statusEEA = GlobalFunctions::kStatusPersonalised;  // every row of the panel shows
    EnterScene(&menu);
    UiFactory::Backdrop(*canvas, "Sky", "menu/sky.svg");
    goldText->transform().SetAsLastSibling();
    goldText->fontSize = UiFactory::kLabelSize;
    goldText->text = std::to_string(record().gold);
    Frame();
  }

  // Every control of an element: at least a thumb high and on the screen.
  void ExpectReachable(GameObject& root) {
    const Vec2 screen = ui->metrics().canvasSize();
    std::vector<GameObject*> controls;
    for (Button* b : root.GetComponentsInChildren<Button>(false)) controls.push_back(&b->gameObject());
    for (Slider* s : root.GetComponentsInChildren<Slider>(false)) controls.push_back(&s->gameObject());
    ASSERT_FALSE(controls.empty());
    for (GameObject* control : controls) {
      SCOPED_TRACE(control->name);
      const Rect r = RectTransform::Of(*control).WorldRect();
      EXPECT_GE(r.height, kSmallestTouchTarget);
      EXPECT_GE(r.xMin(), -kEdgeTolerance);
      EXPECT_GE(r.yMin(), -kEdgeTolerance);
      EXPECT_LE(r.xMax(), screen.x + kEdgeTolerance);
      EXPECT_LE(r.yMax(), screen.y + kEdgeTolerance);
    }
  }

  // Every text of an element fits its box above the smallest size it may shrink to.
  void ExpectTextsFit(GameObject& root) {
    for (Text* text : root.GetComponentsInChildren<Text>(false)) {
      if (text->text.empty() || !text->bestFit) continue;
      SCOPED_TRACE(text->gameObject().name + ": " + text->text);
      EXPECT_GT(text->shownFontSize(), text->minSize);
    }
  }

  void Picture(const std::string& what) {
    const char* dir = std::getenv("HELIHAUL_SCREENSHOT_DIR");
    if (dir) {
      graphics->RequestScreenshot(std::string(dir) + "/" + what + "-" + std::to_string(GetParam().width) + "x" +
                                  std::to_string(GetParam().height) + ".png");
    }
    Frame();
  }

  FakeMenu menu;
};

TEST_P(ServicesPicturesTest, TheOptionsPanelFitsWithBigControls) {
  services->InstantiateOptionsPanel();
  Frame();
  GameObject& panel = *services->optionsPanel;
  ExpectReachable(panel);
  ExpectTextsFit(panel);
  Picture("options");

  // As the level opens it: no advertising settings, and here with the music off.
  services->DestroyOptionsPanel();
  services->InitializeGlobalFunctionsObject(&RectTransform::Of(*canvas), goldText, nullptr);
  record().musicOnOff = GlobalFunctions::kOff;
  services->InstantiateOptionsPanel();
  Frame();
  ExpectReachable(*services->optionsPanel);
  Picture("options-level");

  // The gold overlay in the middle of its count, over the same scene.
  services->DestroyOptionsPanel();
  services->SetGoldText(658);
  FramesFor(0.6);
  Picture("gold");
}

TEST_P(ServicesPicturesTest, TheOptionsPanelOverTheMenuScene) {
  SceneCatalog::RegisterAll(rt);
  rt.LoadScene(SceneNames::kMenu);
  Frame();
  GameObject* menuCanvas = rt.FindByName("MenuCanvas");
  ASSERT_NE(menuCanvas, nullptr);
  services->InitializeGlobalFunctionsObject(&RectTransform::Of(*menuCanvas), nullptr, &menu);
  services->InstantiateOptionsPanel();
  Frame();
  ExpectReachable(*services->optionsPanel);
  Picture("options-menu");
}

TEST_P(ServicesPicturesTest, TheStandInsAdvertisementsCoverWhatTheyShould) {
  data.WriteSettings(R"({"adShowSeconds": 30})");
  services->LoadAds(GlobalFunctions::kPersonalised);
  Frame();

  services->ShowBanner();
  Frame();
  GameObject* banner = Find("AdBanner");
  ASSERT_NE(banner, nullptr);
  const Rect strip = RectTransform::Of(*banner).WorldRect();
  EXPECT_NEAR(strip.yMin(), 0.0f, kEdgeTolerance);
  EXPECT_NEAR(strip.center().x, ui->metrics().canvasSize().x / 2.0f, kEdgeTolerance);
  Picture("ad-banner");
  services->HideBanner();

  services->ShowInterstitial();
  Frame();
  GameObject* interstitial = Find("AdInterstitial");
  ASSERT_NE(interstitial, nullptr);
  ExpectReachable(*interstitial);
  Picture("ad-interstitial");
  Tap("AdCloseButton");
  Frame();

  ASSERT_TRUE(services->RewardedLoaded());
  services->ShowRewarded();
  FramesFor(1.5);
  ASSERT_NE(Find("AdRewarded"), nullptr);
  Picture("ad-rewarded");
}

INSTANTIATE_TEST_SUITE_P(Screens, ServicesPicturesTest, ::testing::Values(Screen{1280, 720}, Screen{1024, 768}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hh
