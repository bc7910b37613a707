/*
 * Checks the session's panels from two sides: as bare templates, and as the live panels a player
 * opens, closes and taps. The first test pins the order of buttons, texts and rects, because the
 * session and the later tests find them by index. The others start a level, then drive it with the
 * back key, taps and stretches of frame time, and look at the session's panel handles. Sounds are
 * judged by the change in the number of active voices, so a baseline is taken before the step
 * under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SessionFixture.hpp"
#include "platform/device/Config.hpp"
#include "platform/device/Device.hpp"

namespace hh {
namespace {

constexpr int kFirstLevel = 0;  // the tip with the video button
constexpr int kPlainLevel = 7;  // a level without a tip

class SessionPanelsTest : public testing::SessionFixture {
 protected:
  // The names come in the order in which the component search returns them, so comparing the whole
  // vector checks the order as well as the presence of the parts.
  template <class T>
  std::vector<std::string> NamesOf(GameObject& panel) {
    std::vector<std::string> names;
    for (T* c : panel.GetComponentsInChildren<T>()) names.push_back(c->gameObject().name);
    return names;
  }
  // Puts a template on the scene's canvas without the session's own Instantiate methods, so its
  // parts can be examined apart from the session's handling of them.
  GameObject& Build(const Prefab& prefab) { return *rt.Instantiate(prefab, &sceneCanvas->transform()); }

  // Reads 0 when no win panel is open; NamesOfStars itself follows the pointer and needs an open
  // panel.
  int StarsOnWinPanel() {
    return session->winPanel ? static_cast<int>(NamesOfStars().size()) : 0;
  }
  // Returns the name of the parent of each star, which tells on which landing it sits and not just
  // how many there are.
  std::vector<std::string> NamesOfStars() {
    std::vector<std::string> parents;
    for (RectTransform* r : session->winPanel->GetComponentsInChildren<RectTransform>())
      if (r->gameObject().name == "WinStar") parents.push_back(r->transform().parent()->gameObject().name);
    return parents;
  }
};

// The session reaches the parts of every panel by position; these are the positions it uses.
TEST_F(SessionPanelsTest, ThePanelTemplatesKeepTheirPartsWhereTheSessionLooks) {
  Begin(kPlainLevel);
  GameObject& pause = Build(SessionPrefabs::PausePanel());
  EXPECT_EQ(NamesOf<Button>(pause),
            (std::vector<std::string>{"ResumeButton", "RestartButton", "PauseOptionsButton", "ExitButton"}));
  EXPECT_EQ(pause.GetComponentsInChildren<Text>().size(), 5u);

  GameObject& lose = Build(SessionPrefabs::LosePanel());
  EXPECT_EQ(NamesOf<Button>(lose), (std::vector<std::string>{"RestartButton", "ExitButton"}));
  EXPECT_EQ(lose.GetComponentsInChildren<Text>().size(), 3u);
  const auto loseRects = NamesOf<RectTransform>(lose);
  EXPECT_EQ(loseRects[UIManager::kLoseFrameRect], "LoseFrame");
  EXPECT_EQ(loseRects[UIManager::kLoseWatchAdRect], "WatchAdPlace");

  GameObject& win = Build(SessionPrefabs::WinPanel());
  EXPECT_EQ(NamesOf<Button>(win), (std::vector<std::string>{"ExitButton", "RestartButton", "NextLevelButton"}));
  const auto winTexts = NamesOf<Text>(win);
  ASSERT_EQ(winTexts.size(), 5u);
  EXPECT_EQ(winTexts[UIManager::kWinRewardText], "RewardText");
  const auto winRects = NamesOf<RectTransform>(win);
  // The landings are found by a fixed step from the first one. A rect added between two of them
  // would move the later landings off these positions.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(winRects[UIManager::kWinFirstStarRect + UIManager::kWinStarRectStep * k], "StarLanding" + std::to_string(k));

  const std::vector<Prefab> tips = SessionPrefabs::TipPanels();
  ASSERT_EQ(tips.size(), static_cast<size_t>(Item::kTipCount));
  // The place in the list is the tip number, and tip 0 alone carries the second button. The close
  // button stays first in both forms.
  for (int i = 0; i < Item::kTipCount; ++i) {
    SCOPED_TRACE(i);
    GameObject& tip = Build(tips[i]);
    std::vector<std::string> buttons = {"TipCloseButton"};
    if (i == 0) buttons.push_back("TipVideoButton");
    EXPECT_EQ(NamesOf<Button>(tip), buttons);
    EXPECT_EQ(NamesOf<Text>(tip)[UIManager::kTipText], "TipText");
  }

  const std::vector<int> levels = SessionPrefabs::TipLevelNumbers();
  ASSERT_EQ(levels.size(), static_cast<size_t>(Item::kTipCount));
  EXPECT_EQ(levels[0], 0) << "the first level shows the first tip";
  EXPECT_EQ(std::set<int>(levels.begin(), levels.end()).size(), levels.size()) << "one tip a level";
  for (int level : levels) EXPECT_TRUE(level >= 0 && level <= UIManager::kLastLevel);

  GameObject& watchAd = Build(SessionPrefabs::WatchAdButton());
  EXPECT_EQ(NamesOf<Button>(watchAd), (std::vector<std::string>{"WatchAdButton"}));
  EXPECT_EQ(NamesOf<Text>(watchAd)[UIManager::kWatchAdText], "Label");
  EXPECT_EQ(NamesOf<Text>(Build(SessionPrefabs::LoadingPanel()))[UIManager::kLoadingText], "LoadingText");
}

TEST_F(SessionPanelsTest, TheBackKeyClosesTheTopmostPanelOrOpensThePause) {
  // A level without a tip, so that no tip stands in the way when the first press is meant to open
  // the pause.
  Begin(kPlainLevel);
  session->LevelStart();
  PressBack();
  ASSERT_TRUE(session->pausePanel);
  EXPECT_EQ(session->pausePanel->GetComponentsInChildren<Text>()[UIManager::kPauseTitleText]->text, Item::pause);
  EXPECT_TRUE(ads->IsBannerVisible() || !services->bannerView) << "no banner without advertising";
  const float before = session->timer;
  FramesFor(1.0);
  EXPECT_LT(session->timer, before) << "the pause does not stop the clock";
  PressBack();
  EXPECT_FALSE(session->pausePanel);

  // Options over the pause: the back key closes the options alone, then the pause.
  PressBack();
  Tap("PauseOptionsButton");
  ASSERT_TRUE(services->optionsPanel);
  PressBack();
  EXPECT_FALSE(services->optionsPanel);
  EXPECT_TRUE(session->pausePanel);
  PressBack();
  EXPECT_FALSE(session->pausePanel);

  // The tip comes before the pause; the tutorial's panels before the tip.
  session->InstantiateTipPanel();
  // A bare object is enough to play the tutorial's panel, since the back key goes by the
  // tutorialPanel handle.
  GameObject* question = rt.CreateObject("Question");
  tutorial->tutorialPanel = question;
  PressBack();
  EXPECT_FALSE(tutorial->tutorialPanel);
  EXPECT_TRUE(session->tipPanel);
  PressBack();
  EXPECT_FALSE(session->tipPanel);
  EXPECT_FALSE(session->pausePanel);

  // A finished level ignores the key.
  session->InstantiateWinPanel();
  PressBack();
  EXPECT_FALSE(session->pausePanel);
}

TEST_F(SessionPanelsTest, TheTipOpensByItselfOnceWithoutAClickAndAgainOnAsking) {
  // Voices that have been started stay counted, so the difference between two readings of
  // activeVoices is the number of sounds begun in between.
  KeepSoundsPlaying();
  record().showTips[0] = true;
  record().tutorial = true;  // no tutorial question over the tip
  Begin(kFirstLevel);
  Frame();
  ASSERT_FALSE(session->tipPanel) << "a tip shown before waits for the tip button";
  const int before = audio->activeVoices();

  // Clearing the mark makes the tip count as unseen, and the restart then opens it and sets the
  // mark again.
  record().showTips[0] = false;
  session->RestartButton();
  Frame();
  ASSERT_TRUE(session->tipPanel);
  EXPECT_EQ(audio->activeVoices(), before) << "the automatic tip makes no click";
  EXPECT_TRUE(record().showTips[0]);
  EXPECT_TRUE(tipButton->activeSelf());
  EXPECT_EQ(session->tipPanel->GetComponentsInChildren<Text>()[UIManager::kTipText]->text, Item::tiparray[0]);
  FramesFor(UIManager::kLoadingPanelTime + 0.1);  // the loading cover takes the presses until then

  Tap("TipVideoButton");
  ASSERT_FALSE(Device::OpenedUrls().empty());
  EXPECT_EQ(Device::OpenedUrls().back(), Config::GetString(UIManager::kTutorialVideoKey));
  Tap("TipCloseButton");
  EXPECT_FALSE(session->tipPanel);
  const int afterClose = audio->activeVoices();
  // Two buttons were tapped since the baseline, the video and the close button, yet together they
  // add one voice.
  EXPECT_EQ(afterClose, before + 1);

  session->RestartButton();
  FramesFor(UIManager::kLoadingPanelTime + 0.1);  // the loading cover takes the presses until then
  EXPECT_FALSE(session->tipPanel) << "a tip shown once stays closed on a restart";
  EXPECT_TRUE(tipButton->activeSelf());
  EXPECT_EQ(audio->activeVoices(), afterClose);
  Tap("TipButton");
  EXPECT_TRUE(session->tipPanel);
  EXPECT_EQ(audio->activeVoices(), afterClose + 1) << "asked for, the tip clicks";

  // Only tip 0 opens the video: a later tip has one button.
  session->DestroyTipPanel();
  // The level is taken from entry 5 of the list, and RunOnStart has to find its way back from that
  // level number to tip 5.
  record().currentLevel = session->tipLevelNumbers[5];
  session->RunOnStart();
  ASSERT_TRUE(session->tipPanel);
  EXPECT_EQ(session->currentTip, 5);
  EXPECT_EQ(session->tipPanel->GetComponentsInChildren<Button>().size(), 1u);

  session->DestroyTipPanel();
  record().currentLevel = kPlainLevel;
  session->RunOnStart();
  EXPECT_FALSE(session->tipPanel);
  EXPECT_FALSE(tipButton->activeSelf());
}

TEST_F(SessionPanelsTest, TheLosePanelOffersAVideoOnlyWhenOneIsReady) {
  for (bool ready : {false, true}) {
    SCOPED_TRACE(ready ? "video ready" : "no video");
    // The setting is written before advertising starts, so each round runs with its own answer to
    // whether a video is ready.
    data.WriteSettings(ready ? R"({"rewardedAvailable": true})" : R"({"rewardedAvailable": false})");
    StartAdvertising();
    StartLevel(kPlainLevel);
    session->PreGameOver();
    // The lose panel comes one second after the report; the extra tenth steps past that moment.
    FramesFor(1.1);
    ASSERT_TRUE(session->losePanel);
    // Taken anew in each round, because the reference belongs to the lose panel of that round. In
    // the second round it is read again after the tap to see the frame shrink.
    RectTransform& frame = *session->losePanel->GetComponentsInChildren<RectTransform>()[UIManager::kLoseFrameRect];
    EXPECT_EQ(static_cast<bool>(session->watchAdButton), ready);
    if (!ready) {
      EXPECT_EQ(frame.sizeDelta, UIManager::kLoseFrameWithoutAd) << "the template's own size";
      continue;
    }
    EXPECT_EQ(frame.sizeDelta, UIManager::kLoseFrameWithAd);
    EXPECT_EQ(session->watchAdButton->GetComponentsInChildren<Text>()[0]->text, Item::watchads);
    Frame();
    Tap("WatchAdButton");
    EXPECT_TRUE(ads->IsShowingRewarded());
    // Pressing the button uses up the offer: it disappears and the frame returns to the size it
    // has without a video, while the lose panel's level remains lost.
    EXPECT_FALSE(session->watchAdButton);
    EXPECT_EQ(frame.sizeDelta, UIManager::kLoseFrameWithoutAd);
    EXPECT_TRUE(session->gameLose) << "the level stays lost";
  }
}

TEST_F(SessionPanelsTest, StarsLandOneByOneAndNotOnAClosedPanel) {
  Begin(kPlainLevel);
  session->InstantiateWinPanel();  // three stars: the clock has not run
  // The first star is due at 1.5 s. The checks fall at 1.45, 1.55, 1.95 and 2.35 s and expect 0,
  // 1, 2 and 3 stars, so the second and third each land within a 0.4 s window.
  FramesFor(1.45);
  EXPECT_EQ(StarsOnWinPanel(), 0);
  FramesFor(0.1);
  EXPECT_EQ(NamesOfStars(), (std::vector<std::string>{"StarLanding0"}));
  FramesFor(0.4);
  EXPECT_EQ(StarsOnWinPanel(), 2);
  FramesFor(0.4);
  EXPECT_EQ(NamesOfStars(), (std::vector<std::string>{"StarLanding0", "StarLanding1", "StarLanding2"}));

  // One star at 1.5 s; a panel closed at 1.2 s receives none and no star sound plays.
  KeepSoundsPlaying();
  session->RestartButton();
  // The flags are cleared after the restart and not before it, because a freshly started level
  // stands at three stars again.
  session->star3 = false;
  session->star2 = false;
  session->InstantiateWinPanel();
  FramesFor(1.55);
  EXPECT_EQ(StarsOnWinPanel(), 1);
  session->RestartButton();
  session->star3 = false;
  session->star2 = false;
  session->InstantiateWinPanel();
  FramesFor(1.2);
  // Closes the panel 0.3 s before its star is due at 1.5 s.
  session->RestartButton();
  // Read after the restart, so that a sound made by the restart itself is not taken for a star.
  // The following second runs to 2.2 s, well past the moment the star would have landed.
  const int voices = audio->activeVoices();
  FramesFor(1.0);
  EXPECT_EQ(audio->activeVoices(), voices);
  EXPECT_EQ(CountNamed("WinStar"), 0);
}

}  // namespace
}  // namespace hh
