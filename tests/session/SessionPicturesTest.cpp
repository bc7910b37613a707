#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "SessionFixture.hpp"
#include "platform/render/Graphics.hpp"

namespace hh {
namespace {

constexpr float kSmallestTouchTarget = 80.0f;
constexpr float kEdgeTolerance = 0.5f;
constexpr int kPlainLevel = 7;
constexpr int kBehind = -1;
constexpr const char* kLanguages[] = {"english", "german", "french", "spanish", "italian", "portuguese",
                                      "dutch",   "polish", "czech",  "slovak",  "russian", "bangla"};

struct Screen {
  int width;
  int height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// The in-level panels drawn as a player sees them, on a wide and on a 4:3
// screen. With HELIHAUL_SCREENSHOT_DIR set the pictures are written there.
class SessionPicturesTest : public testing::SessionFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  SessionPicturesTest() : SessionFixture(GetParam().width, GetParam().height, true) {}

  void SetUp() override {
    // The level behind the panels: a sky under the scene's canvas.
    UiFactory::Backdrop(UiFactory::Canvas(rt, "SkyCanvas", kBehind), "Sky", "").color = UiFactory::kSky;
    record().showTips.fill(true);  // no tip in the way of the other panels
    Begin(kPlainLevel);
  }

  void ExpectReachable(GameObject& root) {
    const Vec2 screen = ui->metrics().canvasSize();
    std::vector<Button*> buttons = root.GetComponentsInChildren<Button>(false);
    ASSERT_FALSE(buttons.empty());
    for (Button* b : buttons) {
      SCOPED_TRACE(b->gameObject().name);
      const Rect r = RectTransform::Of(b->gameObject()).WorldRect();
      EXPECT_GE(r.height, kSmallestTouchTarget);
      EXPECT_GE(r.xMin(), -kEdgeTolerance);
      EXPECT_GE(r.yMin(), -kEdgeTolerance);
      EXPECT_LE(r.xMax(), screen.x + kEdgeTolerance);
      EXPECT_LE(r.yMax(), screen.y + kEdgeTolerance);
    }
  }

  // Every text that may shrink fits above its smallest size.
  void ExpectTextsFit(GameObject& root) {
    for (Text* text : root.GetComponentsInChildren<Text>(false)) {
      if (!text->bestFit) continue;
      SCOPED_TRACE(text->gameObject().name + ": " + text->text);
      EXPECT_GT(text->shownFontSize(), text->minSize);
    }
  }

  void Picture(const std::string& what) {
    if (const char* dir = std::getenv("HELIHAUL_SCREENSHOT_DIR")) {
      graphics->RequestScreenshot(std::string(dir) + "/session-" + what + "-" + std::to_string(GetParam().width) +
                                  "x" + std::to_string(GetParam().height) + ".png");
    }
    Frame();
  }
};

TEST_P(SessionPicturesTest, ThePanelsHaveBigControlsAndRoomForEveryLanguage) {
  services->LoadAds(GlobalFunctions::kPersonalised);
  Frame();
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(Item::LoadJson(language));
    record().adCounter = 0;  // no full-screen advertisement over the panels
    const std::string suffix = std::string("-") + language;
    const bool pictures = language == kLanguages[0] || language == kLanguages[1];

    session->InstantiatePausePanel();
    Frame();
    ExpectReachable(*session->pausePanel);
    ExpectTextsFit(*session->pausePanel);
    if (pictures) Picture("pause" + suffix);
    session->DestroyPausePanel();

    for (int tip = 0; tip < Item::kTipCount; ++tip) {
      SCOPED_TRACE(tip);
      session->currentTip = tip;
      session->InstantiateTipPanel();
      Frame();
      ExpectTextsFit(*session->tipPanel);
      if (tip == 0) ExpectReachable(*session->tipPanel);
      if (pictures && tip == 0) Picture("tip0" + suffix);
      session->DestroyTipPanel();
    }

    session->PreGameOver();
    FramesFor(1.2);
    ASSERT_TRUE(session->watchAdButton);
    ExpectReachable(*session->losePanel);
    ExpectTextsFit(*session->losePanel);
    if (pictures) Picture("lose" + suffix);

    session->RestartButton();
    FramesFor(0.05);
    if (pictures) Picture("loading" + suffix);
    FramesFor(0.3);
    session->InstantiateWinPanel();
    FramesFor(2.5);
    ExpectReachable(*session->winPanel);
    ExpectTextsFit(*session->winPanel);
    if (pictures) Picture("win" + suffix);
    session->RestartButton();
    FramesFor(0.3);
    services->RewardedLoaded();  // the next loss finds a video ready again
    Frame();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SessionPicturesTest, ::testing::Values(Screen{1280, 720}, Screen{960, 720}));

}  // namespace
}  // namespace hh
