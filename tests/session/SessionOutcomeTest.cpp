/*
 * Ends levels by a win, a loss, a restart, an exit or the next-level button, then checks what is
 * left in the record, the saved copy, the event log and the scene. A level is first started, the
 * clock fields are set where a reward depends on them, and the session's own method reports the
 * result. A win takes effect inside the call, while a loss sets its flag at once and brings its
 * panel a second later, so the tests of a loss let frames run. Gold is compared as a difference
 * from a fixed starting sum.
 */
#include <gtest/gtest.h>

#include "SessionFixture.hpp"
#include "session/SessionOutcome.hpp"

namespace hh {
namespace {

constexpr int kFirstLevel = 0;  // levelTime 43 s, baseGold 400
constexpr int kStartGold = 100;

class SessionOutcomeTest : public testing::SessionFixture {
 protected:
  void SetUp() override { record().gold = kStartGold; }

  // The clock as it stands `left` seconds before the end of a period.
  void ClockAt(bool star3, bool star2, float left) {
    session->gameRun = true;
    session->star3 = star3;
    session->star2 = star2;
    session->timer = left;
  }
};

TEST_F(SessionOutcomeTest, AWinPaysByTheClockAndRaisesTheStoredStarsOnly) {
  struct Case {
    const char* what;
    bool star3, star2;
    float left;
    int storedBefore;
    int reward;
    int storedAfter;
    const char* event;
  };
  // The three-star reward adds 10 gold for a second left and 1.25 times the 43 s level time: 205 +
  // 53.75 = 258.75, cut to 258, gives 658. With no time left 53.75 is cut to 53, which gives 453.
  const Case cases[] = {
      {"three stars: 400 + trunc(205 + 53.75)", true, true, 20.5f, 0, 658, 3, "0 3"},
      {"two stars: 400 + trunc(26.5)", false, true, 5.3f, 0, 426, 2, "0 2"},
      {"after both periods", false, false, 0.0f, 0, 400, 1, "0 1"},
      {"fewer stars than stored keep the stored", false, false, 0.0f, 3, 400, 3, "0 1"},
      {"more stars than stored replace them", true, true, 0.0f, 2, 453, 3, "0 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record().levels[kFirstLevel] = c.storedBefore;
    // The record lives on through the loop, so the gold paid in the case before has to be taken
    // out again.
    record().gold = kStartGold;
    StartLevel(kFirstLevel);
    // The clock is set after the level start, so that the win reads the values of this case.
    ClockAt(c.star3, c.star2, c.left);

    session->InstantiateWinPanel();
    EXPECT_TRUE(session->gameWin);
    EXPECT_FALSE(session->gameRun);
    EXPECT_FALSE(clock->enabled());
    EXPECT_TRUE(helicopter->blockSteer);
    EXPECT_EQ(record().gold, kStartGold + c.reward);
    EXPECT_EQ(record().levels[kFirstLevel], c.storedAfter);
    EXPECT_EQ(Saved().levels[kFirstLevel], c.storedAfter) << "the gold's save carries the stars";
    // The event carries the stars just earned and not the stored ones: with 3 stored and 1 earned
    // it still reads "0 1".
    EXPECT_EQ(Events("kel_level_win").back(), c.event);
    ASSERT_TRUE(session->winPanel);
    EXPECT_EQ(session->winPanel->GetComponentsInChildren<Text>()[UIManager::kWinRewardText]->text,
              std::to_string(c.reward));
    EXPECT_EQ(SessionOutcome::Name(), std::string("win"));
    EXPECT_EQ(SessionOutcome::reward(), c.reward);
    FramesFor(0.3);  // the loading panel of the next case's restart is gone by then
  }
}

TEST_F(SessionOutcomeTest, TheFirstReportDecidesTheLevel) {
  Begin(kFirstLevel);
  session->LevelStart();

  session->PreGameOver();
  EXPECT_TRUE(session->gameLose);
  EXPECT_TRUE(helicopter->blockSteer);
  EXPECT_EQ(SessionOutcome::Name(), std::string("lose"));
  FramesFor(0.5);
  session->PreGameOver();
  session->InstantiateWinPanel();
  EXPECT_FALSE(session->gameWin);
  EXPECT_TRUE(session->gameRun) << "the clock runs on through the second";
  EXPECT_FALSE(session->losePanel);

  // This is 1.1 s after the first report and 0.6 s after the second. Had the second report started
  // the delay anew, the panel would not be here yet.
  FramesFor(0.6);
  EXPECT_TRUE(session->losePanel);
  EXPECT_FALSE(session->winPanel);
  EXPECT_FALSE(session->gameRun);
  EXPECT_FALSE(clock->enabled());
  EXPECT_EQ(Events("kel_level_lose"), (std::vector<std::string>{"0"}));
  EXPECT_TRUE(Events("kel_level_win").empty());
  EXPECT_EQ(record().gold, kStartGold);
  FramesFor(2.0);
  EXPECT_EQ(CountNamed("LosePanel"), 1) << "one lose panel for two reports";
}

TEST_F(SessionOutcomeTest, AWinAfterAWinChangesNothing) {
  Begin(kFirstLevel);
  // Without stars and time left the reward is the plain base gold of 400.
  ClockAt(false, false, 0.0f);
  session->InstantiateWinPanel();
  session->InstantiateWinPanel();
  session->PreGameOver();
  // Longer than the lose delay, so a loss wrongly accepted after the win would have shown its
  // panel by now.
  FramesFor(1.5);
  EXPECT_EQ(record().gold, kStartGold + 400);
  EXPECT_EQ(Events("kel_level_win").size(), 1u);
  EXPECT_EQ(CountNamed("WinPanel"), 1);
  EXPECT_FALSE(session->losePanel);
}

TEST_F(SessionOutcomeTest, ARestartWithinTheLoseSecondCancelsTheLosePanel) {
  Begin(kFirstLevel);
  session->LevelStart();
  session->PreGameOver();
  FramesFor(0.5);
  session->RestartButton();
  EXPECT_FALSE(session->gameLose);
  EXPECT_EQ(SessionOutcome::Name(), nullptr);
  FramesFor(2.0);
  EXPECT_FALSE(session->losePanel);
  EXPECT_TRUE(Events("kel_level_lose").empty());
  EXPECT_EQ(CountNamed("LoadingPanel"), 0) << "the loading cover lasts 0.2 s";
}

TEST_F(SessionOutcomeTest, NextLevelAdvancesAndTheLastLevelLeadsToTheFirst) {
  // Levels are counted from 0, so 99 is the hundredth: 5 leads to 6, and 99 leads back to 0.
  for (int level : {5, 99}) {
    SCOPED_TRACE(level);
    StartLevel(level);
    session->InstantiateWinPanel();
    session->NextLevelButton();
    const int next = level == 99 ? 0 : level + 1;
    EXPECT_EQ(record().currentLevel, next);
    EXPECT_FALSE(session->winPanel);
    EXPECT_FALSE(session->gameWin);
    EXPECT_TRUE(session->loadingPanel);
    EXPECT_EQ(Events("kel_level_begin").back(), std::to_string(next));
    FramesFor(0.3);
    EXPECT_FALSE(session->loadingPanel);
  }
}

TEST_F(SessionOutcomeTest, ExitSavesTheLevelAndLeavesThroughTheLoadingScene) {
  StartAdvertising();
  Begin(3);  // adCounter 0 -> 1
  ASSERT_EQ(record().adCounter, 1);
  session->InstantiatePausePanel();
  session->ExitButton();
  EXPECT_EQ(record().currentLevel, -1);
  EXPECT_EQ(Saved().currentLevel, 3) << "the record is saved before -1 is set";
  EXPECT_TRUE(ads->IsShowingInterstitial()) << "exit asks from a counter of 1";
  EXPECT_EQ(record().adCounter, 0);
  Frame();
  EXPECT_EQ(rt.activeScene(), SceneNames::kLoading);
}

TEST_F(SessionOutcomeTest, AFullScreenAdComesAtTheEndOfALevelFromTheThirdStart) {
  struct Case {
    int counterBefore;  // the level start adds one
    bool win;
    bool shown;
  };
  // The start raises the counter before the level ends: 1 becomes 2 and shows nothing, 2 becomes
  // 3, shows the advertisement and returns to 0.
  const Case cases[] = {{1, true, false}, {2, true, true}, {1, false, false}, {2, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "counter " << c.counterBefore + 1 << (c.win ? " win" : " loss"));
    // An advertisement ready each time: one shown is not reloaded until the game asks again.
    StartAdvertising();
    record().adCounter = c.counterBefore;
    StartLevel(kFirstLevel);
    if (c.win) {
      session->InstantiateWinPanel();
    } else {
      session->PreGameOver();
      // A loss is judged once its delayed panel has come, whereas the win above is judged directly
      // after the call.
      FramesFor(1.1);
    }
    EXPECT_EQ(ads->IsShowingInterstitial(), c.shown);
    EXPECT_EQ(record().adCounter, c.shown ? 0 : c.counterBefore + 1);
    EXPECT_TRUE(ads->IsBannerVisible());
    FramesFor(1.5);  // any advertisement runs out
  }
}

}  // namespace
}  // namespace hh
