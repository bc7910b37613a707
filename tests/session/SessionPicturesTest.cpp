/*
 * Opens the in-level panels in turn for each language of a run and measures them: buttons tall
 * enough and on the screen, shrinking texts above their smallest size, the pause frame clear of
 * the banner. Advertising is started once before the loop, since the banner and the video button
 * are part of what is measured. Each round closes its panels and restarts the level after the loss
 * and after the win, so the next language begins from a running level.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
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
constexpr const char* kLanguages[] = {"english", "german", "french", "spanish", "italian", "portuguese",
                                      "dutch",   "polish", "czech",  "slovak",  "russian", "bangla"};

// Drawn runs look at two languages; a run without drawing checks every one, much faster.
constexpr int kDrawnLanguages = 2;

struct Screen {
  int width;
  int height;
  bool draw;
};
// GoogleTest finds this overload by argument-dependent lookup and names the parameter in its
// output, for example "1280x720 drawn".
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height << (s.draw ? " drawn" : ""); }

// The in-level panels as a player sees them, on a wide and on a 4:3 screen.
// With HELIHAUL_SCREENSHOT_DIR set the pictures of drawn runs are written there.
class SessionPicturesTest : public testing::SessionFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  // GetParam may be used here because GoogleTest sets the parameter before it constructs the
  // fixture.
  SessionPicturesTest() : SessionFixture(GetParam().width, GetParam().height, GetParam().draw) {}

  void SetUp() override {
    record().showTips.fill(true);  // no tip in the way of the other panels
    Begin(kPlainLevel);
  }

  void ExpectReachable(GameObject& root) {
    const Vec2 screen = ui->metrics().canvasSize();
    std::vector<Button*> buttons = root.GetComponentsInChildren<Button>(false);
    // Without this an empty panel would pass, as the loop would have nothing to check. A failed
    // ASSERT leaves this helper and not the calling test.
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
      // Strictly greater: a text shown at exactly its smallest size fails, because at that size it
      // may no longer fit.
      EXPECT_GT(text->shownFontSize(), text->minSize);
    }
  }

  // The pause shows the banner: the panel's frame stands above it.
  void ExpectClearOfTheBanner(GameObject& panel) {
    GameObject* banner = Find("AdBanner");
    ASSERT_NE(banner, nullptr) << "the banner shows with the pause";
    GameObject* frame = nullptr;
    for (RectTransform* r : panel.GetComponentsInChildren<RectTransform>(true))
      if (r->gameObject().name == "PauseFrame") frame = &r->gameObject();
    ASSERT_NE(frame, nullptr);
    // World y grows upwards, so the frame's lower edge is compared with the banner's upper edge;
    // touching is allowed.
    EXPECT_GE(RectTransform::Of(*frame).WorldRect().yMin(), RectTransform::Of(*banner).WorldRect().yMax());
  }

  void Picture(const std::string& what) {
    if (!graphics) return;
    if (const char* dir = std::getenv("HELIHAUL_SCREENSHOT_DIR")) {
      // Asked for before the frame that draws it. The pause in English on the wide screen becomes
      // session-pause-english-1280x720.png.
      graphics->RequestScreenshot(std::string(dir) + "/session-" + what + "-" + std::to_string(GetParam().width) +
                                  "x" + std::to_string(GetParam().height) + ".png");
    }
    Frame();
  }
};

TEST_P(SessionPicturesTest, ThePanelsHaveBigControlsAndRoomForEveryLanguage) {
  services->LoadAds(GlobalFunctions::kPersonalised);
  Frame();
  const int languages = GetParam().draw ? kDrawnLanguages : static_cast<int>(std::size(kLanguages));
  for (int l = 0; l < languages; ++l) {
    const char* language = kLanguages[l];
    SCOPED_TRACE(language);
    ASSERT_TRUE(Item::LoadJson(language));
    record().adCounter = 0;  // no full-screen advertisement over the panels
    const std::string suffix = std::string("-") + language;

    session->InstantiatePausePanel();
    Frame();
    ExpectReachable(*session->pausePanel);
    ExpectTextsFit(*session->pausePanel);
    ExpectClearOfTheBanner(*session->pausePanel);
    Picture("pause" + suffix);
    session->DestroyPausePanel();

    services->InstantiateOptionsPanel();
    Frame();
    ExpectTextsFit(*services->optionsPanel);
    services->DestroyOptionsPanel();

    for (int tip = 0; tip < Item::kTipCount; ++tip) {
      SCOPED_TRACE(tip);
      // Setting the number by hand brings up every tip in a level that has none of its own.
      session->currentTip = tip;
      session->InstantiateTipPanel();
      Frame();
      ExpectTextsFit(*session->tipPanel);
      if (tip == 0) ExpectReachable(*session->tipPanel);
      if (tip == 0) Picture("tip0" + suffix);
      session->DestroyTipPanel();
    }

    session->PreGameOver();
    // PreGameOver has scheduled the panel for a second later. That call is cancelled and the panel
    // opened directly, which saves the wait and keeps the scheduled call from coming on top of it.
    session->CancelInvoke(UIManager::kLosePanelCall);
    session->InstantiateLosePanel();
    Frame();
    ASSERT_TRUE(session->watchAdButton);
    ExpectReachable(*session->losePanel);
    ExpectTextsFit(*session->losePanel);
    Picture("lose" + suffix);

    session->RestartButton();
    // The loading cover lasts 0.2 s: the picture is taken 0.05 s in, and the next 0.3 s outlast
    // it.
    FramesFor(0.05);
    Picture("loading" + suffix);
    FramesFor(0.3);
    session->InstantiateWinPanel();
    // Long enough for all three stars to have landed before the panel is measured.
    FramesFor(2.5);
    ExpectReachable(*session->winPanel);
    ExpectTextsFit(*session->winPanel);
    Picture("win" + suffix);
    session->RestartButton();
    FramesFor(0.3);
    services->RewardedLoaded();  // the next loss finds a video ready again
    Frame();
  }
}

// The 4:3 screen comes twice: drawn with the first two languages, and undrawn with all twelve.
INSTANTIATE_TEST_SUITE_P(Screens, SessionPicturesTest,
                         ::testing::Values(Screen{1280, 720, true}, Screen{960, 720, true}, Screen{960, 720, false}));

}  // namespace
}  // namespace hh
