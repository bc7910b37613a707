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
// Long words of other languages on the buttons and the ribbons.
constexpr const char* kLongLabel = "Nächstes Level";
constexpr const char* kLongTitle = "Niveau terminé !";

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

  // Every text that may shrink fits above its smallest size, with long words on the buttons and ribbons.
  void ExpectLongTextsFit(GameObject& root) {
    for (Text* text : root.GetComponentsInChildren<Text>(false)) {
      const std::string& name = text->gameObject().name;
      if (name == "Label") text->text = kLongLabel;
      if (name.ends_with("Title")) text->text = kLongTitle;
    }
    Frame();
    for (Text* text : root.GetComponentsInChildren<Text>(false)) {
      if (!text->bestFit) continue;
      SCOPED_TRACE(text->transform().parent()->gameObject().name + "/" + text->gameObject().name + ": " + text->text);
      EXPECT_GT(text->shownFontSize(), text->minSize) << "in " << root.name;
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

TEST_P(SessionPicturesTest, ThePauseAndTipPanelsFitWithBigControls) {
  session->InstantiatePausePanel();
  Frame();
  ExpectReachable(*session->pausePanel);
  Picture("pause");
  ExpectLongTextsFit(*session->pausePanel);
  session->DestroyPausePanel();

  for (int tip : {0, 9}) {
    SCOPED_TRACE(tip);
    session->currentTip = tip;
    session->InstantiateTipPanel();
    Frame();
    ExpectReachable(*session->tipPanel);
    ExpectLongTextsFit(*session->tipPanel);
    Picture("tip" + std::to_string(tip));
    session->DestroyTipPanel();
  }
}

TEST_P(SessionPicturesTest, TheLosePanelWithItsVideoButtonAndTheWinPanelWithItsStars) {
  services->LoadAds(GlobalFunctions::kPersonalised);
  Frame();
  session->PreGameOver();
  FramesFor(1.2);
  ASSERT_TRUE(session->watchAdButton);
  ExpectReachable(*session->losePanel);
  Picture("lose");
  ExpectLongTextsFit(*session->losePanel);

  session->RestartButton();
  FramesFor(0.05);
  Picture("loading");
  FramesFor(0.3);
  session->InstantiateWinPanel();
  FramesFor(3.0);
  ExpectReachable(*session->winPanel);
  Picture("win");
  ExpectLongTextsFit(*session->winPanel);
}

INSTANTIATE_TEST_SUITE_P(Screens, SessionPicturesTest, ::testing::Values(Screen{1280, 720}, Screen{960, 720}));

}  // namespace
}  // namespace hh
