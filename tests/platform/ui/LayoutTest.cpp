/*
 * Checks the arithmetic that turns anchors, pivots, size deltas, scales and rotations into
 * rectangles and hit tests. The parameterized tests set a screen size first and then build a
 * canvas, which is 720 units high whatever the screen, so the expected values vary with the canvas
 * width alone. The remaining tests work at 1280x720, where a canvas unit is one pixel and the
 * canvas centre is (640, 360). Rectangles come in two kinds: rect() is measured from the element's
 * own pivot, WorldRect() from the canvas's bottom left.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "UiFixture.hpp"

namespace hh {
namespace {

using testing::UiFixture;

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct Screen {
  const char* name;
  int width;
  int height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class CanvasLayoutTest : public UiFixture, public ::testing::WithParamInterface<Screen> {
 protected:
  // Runs before the test body, so the screen already has its size when MakeCanvas is called.
  void SetUp() override { ui->SetScreenSizeForTests(GetParam().width, GetParam().height); }
};

constexpr float kTolerance = 1e-3f;

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, kTolerance);
  EXPECT_NEAR(r.y, y, kTolerance);
  EXPECT_NEAR(r.width, w, kTolerance);
  EXPECT_NEAR(r.height, h, kTolerance);
}

TEST_P(CanvasLayoutTest, CanvasMatchesTheScreenHeight) {
  Canvas* canvas = MakeCanvas()->GetComponent<Canvas>();
  const Screen s = GetParam();
  // At 2340x1080 the scale is 1.5 and the width 720 * 2340 / 1080 = 1560; at 1024x768 the width is
  // 960.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), s.height / 720.0f);
  EXPECT_NEAR(canvas->size().x, 720.0f * s.width / s.height, kTolerance);
  EXPECT_FLOAT_EQ(canvas->size().y, 720.0f);
  // Window pixels have y down; canvas units y up from the bottom left.
  Vec2 bottomLeft = ui->metrics().PixelsToCanvas({0.0f, static_cast<float>(s.height)});
  Vec2 topRight = ui->metrics().PixelsToCanvas({static_cast<float>(s.width), 0.0f});
  EXPECT_NEAR(bottomLeft.x, 0.0f, kTolerance);
  EXPECT_NEAR(bottomLeft.y, 0.0f, kTolerance);
  EXPECT_NEAR(topRight.x, canvas->size().x, kTolerance);
  EXPECT_NEAR(topRight.y, 720.0f, kTolerance);
}

TEST_P(CanvasLayoutTest, TopRightElementStaysOnScreenAtItsDistanceFromTheCorner) {
  GameObject* canvas = MakeCanvas();
  RectTransform* pause = MakeElement("Pause", canvas, {1.0f, 1.0f}, {-60.0f, -60.0f}, {80.0f, 80.0f});
  const Vec2 size = canvas->GetComponent<Canvas>()->size();
  Rect r = pause->WorldRect();
  // The pivot is the element's centre, so its left edge is 60 + 40 = 100 units in from the right
  // side and its bottom is at 720 - 100 = 620.
  ExpectRect(r, size.x - 100.0f, 620.0f, 80.0f, 80.0f);
  EXPECT_GE(r.xMin(), 0.0f);
  EXPECT_LE(r.xMax(), size.x);
}

TEST_P(CanvasLayoutTest, StretchedPanelFillsAndCentredPanelIsCentred) {
  GameObject* canvas = MakeCanvas();
  const Vec2 size = canvas->GetComponent<Canvas>()->size();
  RectTransform* backdrop = MakeElement("Backdrop", canvas, {}, {}, {});
  backdrop->Stretch();
  ExpectRect(backdrop->WorldRect(), 0.0f, 0.0f, size.x, 720.0f);

  RectTransform* dialog = MakeElement("Dialog", canvas, {0.5f, 0.5f}, {}, {400.0f, 300.0f});
  ExpectRect(dialog->WorldRect(), size.x / 2 - 200.0f, 210.0f, 400.0f, 300.0f);
  ExpectRect(dialog->rect(), -200.0f, -150.0f, 400.0f, 300.0f);
}

INSTANTIATE_TEST_SUITE_P(Aspects, CanvasLayoutTest,
                         ::testing::Values(Screen{"wide16x9", 1280, 720}, Screen{"phone19x9", 1560, 720},
                                           Screen{"phone19x9hd", 2340, 1080}, Screen{"tablet4x3", 1024, 768},
                                           Screen{"old4x3", 960, 720}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, StretchedChildFollowsItsParentWithMarginsAndPivot) {
  GameObject* canvas = MakeCanvas();
  RectTransform* panel = MakeElement("Panel", canvas, {0.5f, 0.5f}, {100.0f, 0.0f}, {400.0f, 300.0f});
  RectTransform* bar = MakeElement("Bar", &panel->gameObject(), {}, {}, {});
  // Along the bottom edge, inset 10 on the left and right, 40 high, pivot at its bottom.
  bar->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  bar->pivot = {0.5f, 0.0f};
  // Between spread anchors sizeDelta is added to the anchored span: 400 - 20 = 380 wide.
  // Vertically the anchors coincide, so 40 is the height itself.
  bar->sizeDelta = {-20.0f, 40.0f};
  bar->anchoredPosition = {0.0f, 5.0f};
  ExpectRect(bar->rect(), -190.0f, 0.0f, 380.0f, 40.0f);
  // The panel's centre is at x 740 and its bottom at 360 - 150 = 210, from which the bar is lifted
  // by 5.
  ExpectRect(bar->WorldRect(), 640.0f + 100.0f - 190.0f, 210.0f + 5.0f, 380.0f, 40.0f);

  // The wanted width is stored relative to the parent's 400, giving 200 - 400 = -200.
  bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 200.0f);
  EXPECT_FLOAT_EQ(bar->sizeDelta.x, -200.0f);
  EXPECT_FLOAT_EQ(bar->rect().width, 200.0f);
  bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50.0f);
  EXPECT_FLOAT_EQ(bar->rect().height, 50.0f);
}

TEST_F(RectTransformTest, ScaleShrinksTheElementAndItsChildrenAboutThePivot) {
  GameObject* canvas = MakeCanvas();
  RectTransform* panel = MakeElement("Panel", canvas, {0.5f, 0.5f}, {}, {400.0f, 300.0f});
  // Its centre is (180, 130) from the panel's centre. Halved that is (90, 65), and half of the
  // scaled size of 20 comes off to give the (80, 55) expected below.
  RectTransform* corner = MakeElement("Corner", &panel->gameObject(), {1.0f, 1.0f}, {-20.0f, -20.0f}, {40.0f, 40.0f});
  panel->transform().SetLocalScale({0.5f, 0.5f});
  ExpectRect(panel->WorldRect(), 540.0f, 285.0f, 200.0f, 150.0f);
  // The child's corner, 200 right and 150 up from the panel's centre, is halfway there.
  ExpectRect(corner->WorldRect(), 640.0f + 80.0f, 360.0f + 55.0f, 20.0f, 20.0f);
  // The pivot stays put.
  panel->pivot = {0.0f, 0.0f};
  // With the pivot at the bottom left corner, the scaled panel extends right and up from (640 -
  // 200, 360 - 150) = (440, 210).
  panel->anchoredPosition = {-200.0f, -150.0f};
  ExpectRect(panel->WorldRect(), 440.0f, 210.0f, 200.0f, 150.0f);
}

TEST_F(RectTransformTest, ScreenPointsMapToThePivotSpaceAndHitTestsFollowRotation) {
  GameObject* canvas = MakeCanvas();
  // Covers x 250 to 350 and y 175 to 225 about its pivot at (300, 200).
  RectTransform* r = MakeElement("R", canvas, {0.0f, 0.0f}, {300.0f, 200.0f}, {100.0f, 50.0f});
  Vec2 local;
  // Canvas (330, 210) is the window pixel (330, 510) at 1280x720.
  ASSERT_TRUE(r->ScreenPointToLocalPointInRectangle({330.0f, 510.0f}, local));
  EXPECT_NEAR(local.x, 30.0f, kTolerance);
  EXPECT_NEAR(local.y, 10.0f, kTolerance);
  EXPECT_TRUE(r->Contains({345.0f, 220.0f}));
  EXPECT_FALSE(r->Contains({300.0f, 240.0f}));
  // A quarter turn swaps the extents to x 275 to 325 and y 150 to 250, so the two points trade
  // places.
  r->transform().SetLocalAngle(90.0f);
  EXPECT_FALSE(r->Contains({345.0f, 220.0f}));
  EXPECT_TRUE(r->Contains({300.0f, 240.0f}));
  // A zero scale cannot be inverted, so there is no local point to give, and even the pivot itself
  // is not contained.
  r->transform().SetLocalScale({0.0f, 0.0f});
  EXPECT_FALSE(r->ScreenPointToLocalPointInRectangle({330.0f, 510.0f}, local));
  EXPECT_FALSE(r->Contains({300.0f, 200.0f}));
}

TEST_F(RectTransformTest, PreservedAspectCentresTheSpriteInItsRect) {
  GameObject* canvas = MakeCanvas();
  RectTransform* r = MakeElement("Icon", canvas, {0.5f, 0.5f}, {}, {100.0f, 100.0f});
  Image* image = r->gameObject().AddComponent<Image>();
  image->sprite = Sprite{"ui/rotor.svg", {200.0f, 100.0f}};
  EXPECT_EQ(image->ShownRect(r->rect()), r->rect());
  image->preserveAspect = true;
  // The sprite's 2:1 shape is limited by the width: 100 by 50, leaving 25 free above and below.
  ExpectRect(image->ShownRect(r->rect()), -50.0f, -25.0f, 100.0f, 50.0f);
  image->sprite.size = {50.0f, 100.0f};
  ExpectRect(image->ShownRect(r->rect()), -25.0f, -50.0f, 50.0f, 100.0f);
  // The anchors coincide, so the native size goes straight into sizeDelta.
  image->SetNativeSize();
  EXPECT_EQ(r->sizeDelta, (Vec2{50.0f, 100.0f}));
}

}  // namespace
}  // namespace hh
