/*
 * Checks what SetGoldText does with a change of gold: the record, the save and the gold display
 * take the new total at once, while an overlay counts the change down and the old amount up to
 * meet it. After the count the old amount slides onto the display, fades, and the overlay is
 * removed. The tests step the game frame by frame and read the overlay's texts, reaching it
 * through services->newGoldPanel, which is empty when no overlay is up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace hh {
namespace {

constexpr int kStartGold = 5000;
constexpr float kSlideTolerance = 1e-4f;

class GoldOverlayTest : public testing::ServicesFixture {
 protected:
  void SetUp() override {
    record().gold = kStartGold;
    EnterScene(nullptr);
  }

  // Relies on the order of the texts under the panel: the old amount first, the change second. The
  // panel is looked up on each call, so after a replacement these helpers read the new overlay.
  // One must be up.
  Text& OverlayText(int index) { return *services->newGoldPanel->GetComponentsInChildren<Text>()[index]; }
  Text& OldAmount() { return OverlayText(0); }
  Text& Change() { return OverlayText(1); }
  bool ChangeShown() { return Change().gameObject().activeInHierarchy(); }

  // What the overlay shows each frame while it counts: the change and the old amount.
  struct Count {
    std::vector<std::string> changes;
    std::vector<std::string> amounts;
    double firstShownAt = -1.0;
  };
  // Steps until the overlay goes or the change is hidden again after being shown. Frames before it
  // first appears are skipped. Each text is read after a frame has run, so the first entry is
  // already one step down: a change of 658 starts with "+558".
  Count RunCount() {
    Count count;
    const double start = rt.clock().time;
    for (int frame = 0; frame < 600 && services->newGoldPanel; ++frame) {
      Frame();
      if (!ChangeShown()) {
        if (!count.changes.empty()) break;
        continue;
      }
      if (count.changes.empty()) count.firstShownAt = rt.clock().time - start;
      count.changes.push_back(Change().text);
      count.amounts.push_back(OldAmount().text);
    }
    return count;
  }
};

// A stretch of the count: `frames` steps of `step` each.
struct StepRun {
  int step;
  int frames;
};

// The step is the largest power of ten strictly below what is left, chosen anew each frame. From
// 250 it goes 150, 50 in hundreds, then 40 to 10 in tens; 10 is not above 10, so the last ten
// frames go in ones.
TEST_F(GoldOverlayTest, CountsInTheLargestStepTheRestIsAboveThenInOnes) {
  struct Case {
    int change;
    std::vector<StepRun> runs;
  };
  const std::vector<Case> cases = {
      {658, {{100, 6}, {10, 5}, {1, 8}}},                           // 558 .. 58, 48 .. 8, 7 .. 0
      {-250, {{100, 2}, {10, 4}, {1, 10}}},                         // -150, -50, -40 .. -10, -9 .. 0
      {10000, {{1000, 9}, {100, 9}, {10, 9}, {1, 10}}},             // the largest step needs more than 10000
      {10, {{1, 10}}},                                              // and 10 is not above 10
      {12345, {{10000, 1}, {1000, 2}, {100, 3}, {10, 4}, {1, 5}}},  // 2345, 1345, 345 ..
      {10001, {{10000, 1}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    services->SetGoldText(c.change);
    const int total = kStartGold + c.change;
    EXPECT_EQ(goldText->text, std::to_string(total)) << "the display shows the new total at once";
    EXPECT_EQ(Saved().gold, total) << "the change is saved at once";
    ASSERT_TRUE(services->newGoldPanel);
    EXPECT_EQ(OldAmount().text, std::to_string(kStartGold));

    std::vector<std::string> changes, amounts;
    int left = c.change;
    for (const StepRun& run : c.runs) {
      for (int i = 0; i < run.frames; ++i) {
        // What is left moves towards 0 from either side, so a loss adds the step.
        left += c.change > 0 ? -run.step : run.step;
        changes.push_back(c.change > 0 ? "+" + std::to_string(left) : std::to_string(left));
        // The two texts always add up to the new total: for 658 the first frame pairs "+558" with
        // 5100, the last "+0" with 5658.
        amounts.push_back(std::to_string(total - left));
      }
    }
    ASSERT_EQ(left, 0) << "the table's runs must add up to the change";
    const Count count = RunCount();
    EXPECT_EQ(count.changes, changes);
    EXPECT_EQ(count.amounts, amounts);
    // The change can only be seen to appear at a frame's end, hence the margin of one and a half
    // frames.
    EXPECT_NEAR(count.firstShownAt, GlobalFunctions::kChangeShowDelay, kFrame * 1.5);

    // Let the overlay finish, so the next case starts from a clean screen.
    for (int i = 0; i < 300 && services->newGoldPanel; ++i) Frame();
    ASSERT_FALSE(services->newGoldPanel);
    // SetGoldText adds to the record, so without this reset the next case would start from the
    // previous total.
    record().gold = kStartGold;
  }
}

TEST_F(GoldOverlayTest, ThePlusSignIsOnlyOnGains) {
  services->SetGoldText(30);
  EXPECT_EQ(Change().text, "+30");
  services->SetGoldText(-30);
  EXPECT_EQ(Change().text, "-30");
}

TEST_F(GoldOverlayTest, AfterTheCountTheOldAmountSlidesOntoTheDisplayAndFades) {
  services->SetGoldText(3);
  RunCount();
  EXPECT_FALSE(ChangeShown());
  EXPECT_EQ(OldAmount().text, std::to_string(kStartGold + 3));

  RectTransform& slide = OldAmount().rectTransform();
  Vec2 last = slide.anchoredPosition;
  Animator* animator = services->newGoldPanel->GetComponent<Animator>();
  int frames = 0;
  // The slide is over once the animator enters its "Hide" state; the frame limit stops a slide
  // that does not end.
  while (!animator->IsInState("Hide") && frames < 600) {
    Frame();
    ++frames;
    const Vec2 now = slide.anchoredPosition;
    EXPECT_LE(Vec2::Distance(now, last), GlobalFunctions::kOldGoldSlidePerFrame + kSlideTolerance);
    EXPECT_NEAR((now - last).x, 0.0f, kSlideTolerance) << "straight down onto the display";
    last = now;
  }
  // Compared exactly: the last step has to stop on the landing point even when less than a full
  // step remains.
  EXPECT_EQ(slide.anchoredPosition, GlobalFunctions::kOldGoldLanding);
  // The old amount comes to rest exactly on the gold display, so nothing doubles as it fades.
  const Vec2 landed = slide.WorldRect().center();
  const Vec2 display = goldText->rectTransform().WorldRect().center();
  EXPECT_NEAR(landed.x, display.x, kSlideTolerance);
  EXPECT_NEAR(landed.y, display.y, kSlideTolerance);

  ASSERT_TRUE(services->newGoldPanel) << "it fades first";
  FramesFor(GlobalFunctions::kOverlayLinger);
  Frame();
  EXPECT_FALSE(services->newGoldPanel);
  EXPECT_EQ(goldText->text, std::to_string(kStartGold + 3));
}

// Gold held at the largest count: a reward on top neither wraps to a
// negative total (which the next load would mend to 0) nor counts past it.
TEST_F(GoldOverlayTest, GoldAtTheTopStaysThereAndTheOverlayCountsWhatWasAdded) {
  constexpr int kMost = 2147483647;
  struct Case {
    int start;
    int change;
    int total;
  };
  // From the maximum, +500 adds nothing and no overlay appears. From 100 below it, only 100 is
  // added and the count ends at the maximum. A loss of 500 from the maximum goes through in full.
  for (const Case& c : {Case{kMost, 500, kMost}, Case{kMost - 100, 500, kMost}, Case{kMost, -500, kMost - 500}}) {
    SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.change));
    record().gold = c.start;
    services->SetGoldText(c.change);
    EXPECT_EQ(record().gold, c.total);
    EXPECT_EQ(Saved().gold, c.total);
    EXPECT_EQ(goldText->text, std::to_string(c.total));
    if (c.start == c.total) {
      EXPECT_FALSE(services->newGoldPanel) << "nothing was added, so nothing counts";
      continue;
    }
    Count count = RunCount();
    ASSERT_FALSE(count.amounts.empty());
    EXPECT_EQ(count.amounts.back(), std::to_string(c.total));
    // A sum that wrapped past the largest int would show up here as a minus sign in one of the
    // amounts.
    for (const std::string& amount : count.amounts) EXPECT_NE(amount[0], '-') << amount;
  }
}

TEST_F(GoldOverlayTest, NoChangeSavesAndShowsTheTotalWithoutAnOverlay) {
  services->SetGoldText(0);
  EXPECT_EQ(goldText->text, std::to_string(kStartGold));
  EXPECT_EQ(Saved().gold, kStartGold);
  // Waits a while, so an overlay that came up late would be caught too.
  Frames(60);
  EXPECT_FALSE(services->newGoldPanel);
  EXPECT_EQ(Find("NewGoldPanel"), nullptr);
}

TEST_F(GoldOverlayTest, ASecondChangeReplacesTheCountingOverlayAtOnce) {
  services->SetGoldText(5000);
  FramesFor(0.6);  // counting
  ASSERT_TRUE(ChangeShown());
  // This Ref turns false when its object is destroyed, which shows that the replacement does not
  // wait for a later frame.
  Ref<GameObject> first = services->newGoldPanel;

  services->SetGoldText(-300);
  EXPECT_FALSE(first) << "the first overlay is gone at once";
  EXPECT_EQ(goldText->text, std::to_string(kStartGold + 5000 - 300));
  EXPECT_EQ(Change().text, "-300") << "the new overlay counts the second change only";
  // The old amount starts from the full total after the first change, although that count was cut
  // short.
  EXPECT_EQ(OldAmount().text, std::to_string(kStartGold + 5000));

  const Count count = RunCount();
  ASSERT_FALSE(count.changes.empty());
  // 300 is above 100 but not above 1000, so the first step is 100 and leaves -200.
  EXPECT_EQ(count.changes.front(), "-200");
  EXPECT_EQ(count.amounts.back(), std::to_string(kStartGold + 4700));
  EXPECT_EQ(Saved().gold, kStartGold + 4700);
  int overlays = 0;
  // Objects that are no longer alive may still be in the list, so they are left out of the count.
  for (const auto& o : rt.objects()) overlays += o->IsAlive() && o->name == "NewGoldPanel";
  EXPECT_EQ(overlays, 1);
}

TEST_F(GoldOverlayTest, StoppingTheAnimationFreezesTheCountBeforeTheSceneIsLeft) {
  services->SetGoldText(700);
  FramesFor(0.55);
  // A copy of the text, so that it still holds the frozen value after the 30 frames.
  const std::string shown = Change().text;
  services->StopGoldAnimation();
  Frames(30);
  EXPECT_EQ(Change().text, shown);
  EXPECT_EQ(Saved().gold, kStartGold + 700) << "the gold itself never waits for the count";
}

}  // namespace
}  // namespace hh
