/*
 * Drives pointer input through whole frames and checks which control receives it. Down, Move and
 * Up say what a pointer does, and a following Frame lets the controls react; Tap brings its own
 * frames, as counts are read right after it. Positions are canvas units from the bottom left. A
 * press goes to the topmost target hit, climbs to the nearest enabled handler and stays with that
 * handler until release. Buttons are watched through counters on onClick, and the raw order of
 * events through a recording handler.
 */
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/Text.hpp"

namespace hh {
namespace {

using testing::UiFixture;

// A custom control that writes down what it receives.
class Recorder : public PointerHandler {
 public:
  // log and events grow together in Note, so events[i] is the payload of log[i].
  std::vector<std::string> log;
  std::vector<PointerEvent> events;
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
  void OnDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  void OnEndDrag(const PointerEvent& e) override { Note("end", e); }
  void OnPointerClick(const PointerEvent& e) override { Note("click", e); }

 private:
  void Note(const char* what, const PointerEvent& e) {
    log.emplace_back(what);
    events.push_back(e);
  }
};

class PointerTest : public UiFixture {
 protected:
  void SetUp() override { canvas = MakeCanvas(); }

  Recorder* MakeRecorder(const std::string& name, Vec2 centre, Vec2 size) {
    RectTransform* r = MakeElement(name, canvas, {0.0f, 0.0f}, centre, size);
    // The graphic gives the recorder an area that presses can hit.
    r->gameObject().AddComponent<Graphic>();
    return r->gameObject().AddComponent<Recorder>();
  }
  // The listener captures a raw pointer to its counter, which must stay valid while further
  // counters are added.
  int* Counter(Button* b) {
    counters.push_back(0);
    int* c = &counters.back();
    b->onClick.AddListener([c] { ++*c; });
    return c;
  }

  GameObject* canvas = nullptr;
  // A deque, because push_back leaves references to its existing elements valid; a vector could
  // move them and leave the listeners' pointers dangling.
  std::deque<int> counters;
};

TEST_F(PointerTest, TwoPointersPressTwoButtonsAtOnceAndBothClick) {
  Button* a = MakeButton("A", canvas, {200.0f, 200.0f});
  Button* b = MakeButton("B", canvas, {600.0f, 200.0f});
  int* clicksA = Counter(a);
  int* clicksB = Counter(b);
  // Both presses come before a single Frame, so they have to be told apart by pointer id within
  // that frame.
  Down(1, {200.0f, 200.0f});
  Down(2, {600.0f, 200.0f});
  Frame();
  EXPECT_TRUE(a->isPressed());
  EXPECT_TRUE(b->isPressed());
  Up(1);
  Up(2);
  Frame();
  EXPECT_EQ(*clicksA, 1);
  EXPECT_EQ(*clicksB, 1);

  // A finger held on one control while another taps a second one twice.
  Down(1, {200.0f, 200.0f});
  Frame();
  Tap(2, {600.0f, 200.0f});
  Tap(3, {610.0f, 190.0f});
  EXPECT_TRUE(a->isPressed());
  Up(1);
  Frame();
  EXPECT_EQ(*clicksA, 2);
  // One click from the first round plus the two taps, made by different pointers while the first
  // was held.
  EXPECT_EQ(*clicksB, 3);
}

TEST_F(PointerTest, PressAndReleaseInOneFrameClicks) {
  int* clicks = Counter(MakeButton("A", canvas, {200.0f, 200.0f}));
  // By the time the frame runs the pointer is up again, so the click has to come from the sequence
  // of events, not from the pointer's state at that moment.
  Down(0, {200.0f, 200.0f});
  Up(0);
  Frame();
  EXPECT_EQ(*clicks, 1);
}

TEST_F(PointerTest, DragStaysWithTheControlItStartedOn) {
  Recorder* stick = MakeRecorder("Stick", {200.0f, 200.0f}, {200.0f, 200.0f});
  Recorder* other = MakeRecorder("Other", {600.0f, 200.0f}, {200.0f, 200.0f});
  Down(1, {200.0f, 200.0f});
  Frame();
  Move(1, {204.0f, 200.0f});
  Frame();
  Move(1, {600.0f, 210.0f});  // onto the other control
  Frame();
  Up(1);
  Frame();
  // The 4 unit move is reported as a drag without a begin; the long one crosses the threshold, so
  // begin comes just before its drag. Up precedes end, and no click follows a drag.
  EXPECT_EQ(stick->log, (std::vector<std::string>{"down", "drag", "begin", "drag", "up", "end"}));
  EXPECT_TRUE(other->log.empty());

  // Small moves reach the control before the threshold; the events carry the press.
  const PointerEvent& first = stick->events[1];
  EXPECT_EQ(first.pointerId, 1);
  EXPECT_FALSE(first.dragging);
  EXPECT_NEAR(first.delta.x, 4.0f, 1e-3f);
  const PointerEvent& far = stick->events[3];
  EXPECT_TRUE(far.dragging);
  // Measured from the previous position, not from the press: 600 - 204 = 396.
  EXPECT_NEAR(far.delta.x, 396.0f, 1e-3f);
  EXPECT_NEAR(far.delta.y, 10.0f, 1e-3f);
  EXPECT_NEAR(far.pressPosition.x, 200.0f, 1e-3f);
  EXPECT_NEAR(far.position.x, 600.0f, 1e-3f);
  EXPECT_NEAR(far.pixelPosition.y, 720.0f - 210.0f, 1e-3f);
}

struct DragCase {
  const char* name;
  std::vector<Vec2> path;  // canvas offsets from the press, one per frame
  bool clicks;
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class DragThresholdTest : public PointerTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThresholdTest, ClicksOnlyWithoutADragAndOverTheButton) {
  const Vec2 press{200.0f, 200.0f};
  // Reaches 150 units to either side of the press, so the sideways paths stay over the button and
  // only the threshold decides them.
  int* clicks = Counter(MakeButton("A", canvas, press, {300.0f, 100.0f}));
  Down(0, press);
  Frame();
  // Each offset is from the press, not from the previous point. The last step of the jitter path
  // is about 12.8 units long, yet the pointer is never further than about 9.2 from the press, so
  // it still clicks.
  for (Vec2 offset : GetParam().path) {
    Move(0, press + offset);
    Frame();
  }
  Up(0);
  Frame();
  EXPECT_EQ(*clicks, GetParam().clicks ? 1 : 0);
}

// The threshold lies between 9.9 and 10.5 units, and coming back under it does not restore the
// click.
INSTANTIATE_TEST_SUITE_P(
    Paths, DragThresholdTest,
    ::testing::Values(DragCase{"still", {}, true}, DragCase{"jitter", {{3, 2}, {-4, 1}, {6, -7}}, true},
                      DragCase{"justInside", {{9.9f, 0}}, true}, DragCase{"beyond", {{10.5f, 0}}, false},
                      DragCase{"outAndBack", {{40, 0}, {0, 0}}, false},
                      // Within the threshold but off the button's bottom edge.
                      DragCase{"offTheEdge", {{0, -55}}, false}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(PointerTest, PressOnAChildImageOrALabelPressesTheButton) {
  Button* button = MakeButton("Play", canvas, {400.0f, 300.0f}, {200.0f, 80.0f});
  int* clicks = Counter(button);
  // The button spans x 300 to 500, so the icon's centre is at 330 and its right edge at 350.
  RectTransform* icon = MakeElement("Icon", &button->gameObject(), {0.0f, 0.5f}, {30.0f, 0.0f}, {40.0f, 40.0f});
  icon->gameObject().AddComponent<Image>();
  // Covers the whole button, icon included, and comes later among the siblings, so the tap on the
  // icon has to pass through it too.
  RectTransform* label = MakeElement("Label", &button->gameObject(), {0.5f, 0.5f}, {}, {200.0f, 80.0f});
  label->gameObject().AddComponent<Text>()->text = "Play";
  Tap(1, {330.0f, 300.0f});  // on the icon
  Tap(1, {420.0f, 300.0f});  // on the label, which lets presses through
  EXPECT_EQ(*clicks, 2);
}

TEST_F(PointerTest, DisabledButtonLetsPressesThroughAndOneNotInteractableTakesThemUnused) {
  Recorder* strip = MakeRecorder("Strip", {400.0f, 300.0f}, {600.0f, 200.0f});
  RectTransform* r = MakeElement("Level", &strip->gameObject(), {0.5f, 0.5f}, {}, {100.0f, 100.0f});
  r->gameObject().AddComponent<Image>();
  Button* level = r->gameObject().AddComponent<Button>();
  int* clicks = Counter(level);

  // While not interactable the button still takes the press, so nothing reaches the strip that is
  // its parent.
  level->interactable = false;
  Tap(1, {400.0f, 300.0f});
  EXPECT_EQ(*clicks, 0);
  EXPECT_TRUE(strip->log.empty());
  EXPECT_EQ(r->gameObject().GetComponent<Image>()->tint(), level->disabledColor);

  level->interactable = true;
  // Once disabled the button no longer counts as a handler: the press lands on its image but
  // climbs to the strip, which sees a full click.
  level->SetEnabled(false);
  Tap(1, {400.0f, 300.0f});
  EXPECT_EQ(*clicks, 0);
  EXPECT_EQ(strip->log, (std::vector<std::string>{"down", "up", "click"}));
  Image* image = r->gameObject().GetComponent<Image>();
  EXPECT_TRUE(image->isActiveAndEnabled());  // still drawn
  EXPECT_EQ(image->tint(), level->normalColor);

  level->SetEnabled(true);
  Tap(1, {400.0f, 300.0f});
  EXPECT_EQ(*clicks, 1);
}

TEST_F(PointerTest, PressedTintShowsWhileHeldOverTheButton) {
  Button* b = MakeButton("A", canvas, {200.0f, 200.0f});
  b->pressedScale = 0.9f;
  Image* image = b->GetComponent<Image>();
  Down(1, {200.0f, 200.0f});
  Frame();
  EXPECT_EQ(image->tint(), b->pressedColor);
  EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->feedbackScale(), 0.9f);
  // The pointer is still down here, so the tint depends on being over the button as well as on
  // being held.
  Move(1, {400.0f, 200.0f});
  Frame();
  EXPECT_EQ(image->tint(), b->normalColor);
  Up(1);
  Frame();
  EXPECT_EQ(image->tint(), b->normalColor);
  EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->feedbackScale(), 1.0f);
}

TEST_F(PointerTest, TopmostTargetTakesThePress) {
  int* under = Counter(MakeButton("Under", canvas, {300.0f, 300.0f}));
  int* over = Counter(MakeButton("Over", canvas, {300.0f, 300.0f}));  // later sibling: drawn on top
  Tap(1, {300.0f, 300.0f});
  EXPECT_EQ(*over, 1);
  EXPECT_EQ(*under, 0);

  // A panel on a canvas sorted higher blocks both, though it handles nothing.
  GameObject* popup = MakeCanvas(10);
  RectTransform* panel = MakeElement("Panel", popup, {0.0f, 0.0f}, {300.0f, 300.0f}, {400.0f, 400.0f});
  panel->gameObject().AddComponent<Image>();
  // The panel has no handler on it or above it, so the press ends there instead of falling through
  // to the buttons on the lower canvas.
  Tap(1, {300.0f, 300.0f});
  EXPECT_EQ(*over, 1);

  // Once hidden it blocks nothing; nor does an image that is no raycast target.
  popup->SetActive(false);
  Tap(1, {300.0f, 300.0f});
  EXPECT_EQ(*over, 2);
  popup->SetActive(true);
  panel->gameObject().GetComponent<Image>()->raycastTarget = false;
  Tap(1, {300.0f, 300.0f});
  EXPECT_EQ(*over, 3);
}

TEST_F(PointerTest, MaskHidesChildrenOutsideItFromPresses) {
  RectTransform* viewport = MakeElement("Viewport", canvas, {0.0f, 0.0f}, {300.0f, 300.0f}, {200.0f, 200.0f});
  viewport->gameObject().AddComponent<RectMask>();
  // Positions are from the viewport's bottom left at (200, 200), so the buttons' centres are at
  // (300, 300) and (500, 300), while the viewport ends at x 400.
  Button* inside = MakeButton("Inside", &viewport->gameObject(), {100.0f, 100.0f});
  Button* outside = MakeButton("Outside", &viewport->gameObject(), {300.0f, 100.0f});  // scrolled out of view
  int* in = Counter(inside);
  int* out = Counter(outside);
  Tap(1, {300.0f, 300.0f});
  Tap(1, {500.0f, 300.0f});
  EXPECT_EQ(*in, 1);
  EXPECT_EQ(*out, 0);
}

TEST_F(PointerTest, PointerOverUiCoversHeldPressesAndHoveringPointers) {
  MakeButton("A", canvas, {200.0f, 200.0f});
  Down(1, {200.0f, 200.0f});
  Down(2, {900.0f, 500.0f});
  Frame();
  EXPECT_TRUE(ui->IsPointerOverUi(1));
  EXPECT_FALSE(ui->IsPointerOverUi(2));
  Move(1, {900.0f, 500.0f});  // the press began on the button
  // This press began over nothing, so passing over the button while held does not count.
  Move(2, {200.0f, 200.0f});
  Frame();
  EXPECT_TRUE(ui->IsPointerOverUi(1));
  EXPECT_FALSE(ui->IsPointerOverUi(2));
  Up(1);
  Up(2);
  Frame();
  // With no press held, the present position decides.
  Move(0, {200.0f, 200.0f});  // the mouse hovering
  Frame();
  EXPECT_TRUE(ui->IsPointerOverUi(0));
}

TEST_F(PointerTest, ButtonDestroyedByItsOwnClickGoesQuietly) {
  Button* b = MakeButton("Once", canvas, {200.0f, 200.0f});
  GameObject* object = &b->gameObject();
  int calls = 0;
  b->onClick.AddListener([&] {
    ++calls;
    rt.Destroy(object);
  });
  b->onClick.AddListener([&] { ++calls; });
  Tap(1, {200.0f, 200.0f});
  Tap(1, {200.0f, 200.0f});
  // Both listeners run on the first tap, though the first one destroys the object, and the second
  // tap finds no button. A surviving button would bring the count to 4.
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace hh
