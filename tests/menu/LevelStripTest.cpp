/*
 * Drives the level strip of the menu through injected touches and checks how its buttons look,
 * where it rests and how it glides. The fixture opens the strip from the play button and reads
 * each button's look from the images below it. A table covers records from fresh to fully won.
 * Further tests drag the strip and follow its position frame by frame. The program's allocation
 * operators are replaced here, so that frames with a glide can be compared with idle ones.
 */
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "menu/ScrollPanel.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Storage.hpp"

// Counts the program's allocations, for the strip's glide, which must make none.
namespace {
// Atomic, so that the count stays right if several threads allocate at once.
std::atomic<long> gAllocations{0};
}  // namespace

// Replaces the global operator for the whole program, and the default array form comes through
// here too. A request for 0 bytes asks malloc for 1, because malloc(0) may return null, which
// would be taken for a lack of memory.
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both forms of delete must hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace hh::testing {
namespace {

struct Look {
  bool interactable;
  bool number;
  int stars;  // stars shown
  bool decorated;
  bool wonFace;
  bool operator==(const Look&) const = default;
};

// Lets a failed comparison print the look field by field.
std::ostream& operator<<(std::ostream& os, const Look& l) {
  return os << "{interactable " << l.interactable << ", number " << l.number << ", stars " << l.stars
            << ", decorated " << l.decorated << ", won face " << l.wonFace << "}";
}

constexpr Look kLocked{false, false, 0, false, false};
constexpr Look kOpen{true, true, 0, true, false};
constexpr Look Won(int stars) { return {true, true, stars, true, true}; }

class LevelStripTest : public MenuFixture {
 protected:
  void OpenStrip() {
    Settle();
    Open();
    Tap("PlayButton");
  }
  // Reads the look by the position of each image below the button: 1 is the decoration, 2 the won
  // face and 4 to 6 the stars. A change in the order of the button's children breaks these
  // indices. The won face is read with its parents' state, so a hidden parent counts as hidden.
  Look LookOf(int level) {
    Button& button = *menu().levelButtons[level];
    std::vector<Image*> images = button.gameObject().GetComponentsInChildren<Image>(true);
    Look look{button.interactable, button.gameObject().GetComponentInChildren<Text>(true)->gameObject().activeSelf(),
              0, images[1]->gameObject().activeSelf(), images[2]->gameObject().activeInHierarchy()};
    for (int k = 4; k <= 6; ++k) look.stars += images[k]->gameObject().activeSelf() ? 1 : 0;
    return look;
  }
  RectTransform& Strip() { return *menu().levelsPanel->GetComponent<ScrollPanel>()->content; }
  float StripX() { return Strip().anchoredPosition.x; }
  ScrollPanel& Scroll() { return *menu().levelsPanel->GetComponent<ScrollPanel>(); }
};

struct StripCase {
  const char* name;
  std::vector<int> levels;  // the first stars; the rest are 0
  std::vector<Look> looks;  // of the first levels; the rest are locked
  const char* progress;
  int centred;  // the level whose button is centred, -1 none
};

class StripLookTest : public LevelStripTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(StripLookTest, ButtonsShowLockedOpenAndWonLevelsWithTheirStars) {
  const StripCase& c = GetParam();
  // Levels beyond the case's list keep the 0 stars of the fresh record.
  for (size_t i = 0; i < c.levels.size(); ++i) record().levels[i] = c.levels[i];
  OpenStrip();
  for (int i = 0; i < MenuManager::kLevelCount; ++i) {
    const Look expected = i < static_cast<int>(c.looks.size()) ? c.looks[i] : kLocked;
    EXPECT_EQ(LookOf(i), expected) << "level " << i;
  }
  EXPECT_EQ(menu().progressValueText->text, c.progress);
  const float screen = ui->metrics().canvasSize().x;
  // Half the screen less the button's own x brings that button to the middle: on a canvas 1280
  // wide, a button at 3000 would need -2360. The limits then keep the strip from leaving a gap at
  // either end, so buttons near an end are not truly centred.
  const float expectedX =
      c.centred < 0 ? 0.0f
                    : std::max(Scroll().Clamp(screen / 2.0f -
                                              RectTransform::Of(menu().levelButtons[c.centred]->gameObject())
                                                  .anchoredPosition.x),
                               -Scroll().maxX);
  EXPECT_FLOAT_EQ(StripX(), expectedX);
}

std::vector<int> AllThree() { return std::vector<int>(MenuManager::kLevelCount, 3); }

// In each row the centred level is the last one won. A level is open if it follows a won one, so
// {2, 0, 0, 1} opens levels 1 and 4 and leaves level 2 locked. Its 3 stars make 1%, and the 6
// stars of the last row make 2%.
const StripCase kStripCases[] = {
    {"Fresh", {}, {kOpen}, "0%", -1},
    {"AllWonWithThreeStars", AllThree(), std::vector<Look>(MenuManager::kLevelCount, Won(3)), "100%", 99},
    {"GapsLockWhatIsNotWon", {2, 0, 0, 1}, {Won(2), kOpen, kLocked, Won(1), kOpen}, "1%", 3},
    {"OneStarShowsOnlyTheFirst", {1, 3, 2}, {Won(1), Won(3), Won(2), kOpen}, "2%", 2},
};

INSTANTIATE_TEST_SUITE_P(Records, StripLookTest, ::testing::ValuesIn(kStripCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelStripTest, DragOnALevelButtonMovesTheStripTapChoosesTheLevel) {
  record().levels[0] = 1;
  // A value that neither the drag nor the tap would set, so any choice of a level shows as a
  // change.
  record().currentLevel = 41;
  OpenStrip();
  const float before = StripX();
  const Vec2 from = Centre("LevelButton1");
  Drag("LevelButton1", from + Vec2{-400.0f, 0.0f});
  FramesFor(1.5);
  EXPECT_EQ(rt.activeScene(), "MenuScene") << "the drag chose no level";
  EXPECT_EQ(record().currentLevel, 41);
  // The drag covers 400 units; the check asks only for more than 300, which leaves room for the
  // distance lost before a drag is recognised.
  EXPECT_LT(StripX(), before - 300.0f);
  EXPECT_TRUE(menu().levelButtons[1]->enabled()) << "the glide gives the button back";

  Tap("LevelButton1");
  EXPECT_EQ(record().currentLevel, 1);
  EXPECT_EQ(Saved().currentLevel, 41) << "the file keeps the level played before";
  // The tap sets the level at once, but the scene changes only with the next frame.
  Frame();
  EXPECT_EQ(rt.activeScene(), "LoadingScene");
}

TEST_F(LevelStripTest, StripStaysWithinItsEndsWhileDraggedAndGliding) {
  OpenStrip();
  const float maxX = Scroll().maxX;
  EXPECT_FLOAT_EQ(maxX, Strip().sizeDelta.x - ui->metrics().canvasSize().x);
  // Each frame a step of 300 units: first to the right past the start, then far to the left past the end.
  auto sweep = [&](float step, int frames) {
    Vec2 at = Centre("LevelsPanel");
    input->InjectPointerDown(1, Pixels(at));
    Frame();
    for (int i = 0; i < frames; ++i) {
      at.x += step;
      input->InjectPointerMove(1, Pixels(at));
      Frame();
      ASSERT_LE(StripX(), 0.0f);
      ASSERT_GE(StripX(), -maxX);
      at.x = Centre("LevelsPanel").x;  // the finger lifts back unseen, as a long fling would need
      input->InjectPointerUp(1);
      Frame();
      input->InjectPointerDown(1, Pixels(at));
      Frame();
    }
    input->InjectPointerUp(1);
    for (int i = 0; i < 90; ++i) {
      Frame();
      ASSERT_LE(StripX(), 0.0f);
      ASSERT_GE(StripX(), -maxX);
    }
  };
  sweep(300.0f, 3);
  EXPECT_FLOAT_EQ(StripX(), 0.0f);
  // Sixty drags of 500 units are meant to carry the strip all the way to its far end.
  sweep(-500.0f, 60);
  EXPECT_FLOAT_EQ(StripX(), -maxX);
}

TEST_F(LevelStripTest, ShortDragAveragesWithTheEmptySlots) {
  OpenStrip();
  // Far from the start, so that the limit at 0 plays no part in the numbers below.
  Strip().anchoredPosition = {-5000.0f, 0.0f};
  const Vec2 at = Centre("LevelsPanel");
  input->InjectPointerDown(1, Pixels(at));
  Frame();
  for (int i = 1; i <= 3; ++i) {
    input->InjectPointerMove(1, Pixels(at + Vec2{-20.0f * i, 0.0f}));
    Frame();
  }
  // Slots 0..3 hold 0, -20, -40, -60; six are still 0.
  EXPECT_FLOAT_EQ(Scroll().lastX[3], -60.0f);
  EXPECT_FLOAT_EQ(Scroll().lastX[4], 0.0f);
  input->InjectPointerUp(1);
  Frame();
  // The four filled slots sum to -120, which over ten slots averages -12. Less the last value of
  // -60 that gives 48, and the first step is a fifth of it, 9.6. The drag itself has brought the
  // strip to -5060, so it should stand near -5069.6.
  const float d = (-120.0f / 10.0f) - (-60.0f);  // average less the last
  EXPECT_NEAR(StripX(), -5060.0f - d / 5.0f, 0.5f) << "the glide's first step";
}

TEST_F(LevelStripTest, GlideAllocatesNothingPerFrame) {
  OpenStrip();
  Strip().anchoredPosition = {-5000.0f, 0.0f};
  Frames(5);
  // Holds the running count first and the difference after 20 frames. This is the baseline, since
  // an idle frame may allocate on its own account.
  long idle = gAllocations;
  Frames(20);
  idle = gAllocations - idle;

  const Vec2 at = Centre("LevelsPanel");
  input->InjectPointerDown(1, Pixels(at));
  Frame();
  for (int i = 1; i <= 10; ++i) {
    input->InjectPointerMove(1, Pixels(at + Vec2{-30.0f * i, 0.0f}));
    Frame();
  }
  input->InjectPointerUp(1);
  Frames(2);  // the routine that glides is made at the release
  const float start = StripX();
  long gliding = gAllocations;
  Frames(20);
  gliding = gAllocations - gliding;
  // Without this a strip that stood still would pass the comparison below.
  ASSERT_NE(StripX(), start) << "the strip glided";
  EXPECT_EQ(gliding, idle);
}

}  // namespace
}  // namespace hh::testing
