/*
 * Draws small interface scenes on an off-screen target and reads single pixels back. A test places
 * images in canvas units, runs a frame, and compares points in and around the shapes with the
 * expected colours; At converts a canvas point to a pixel using the interface's own metrics. One
 * text test counts instead how often the glyphs are rendered. Both kinds of check need the frame
 * first, since drawing happens there and not when a component changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FontCheck.hpp"
#include "ImageAt.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/FrozenBackdrop.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Ui.hpp"

namespace hh {
namespace {

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
// Two steps of an 8-bit channel, enough to absorb rounding in blending and read-back.
constexpr float kChannel = 2.0f / 255.0f;

// Drawing on the headless target: 640x360, so one canvas unit is half a pixel.
class DrawTest : public ::testing::Test {
 protected:
  DrawTest() {
    GraphicsOptions options;
    options.headless = true;
    options.width = 640;
    options.height = 360;
    graphics = rt.AddModule(std::make_unique<Graphics>(options));
    rt.AddModule(std::make_unique<Input>());
    ui = rt.AddModule(std::make_unique<Ui>());
    canvas = MakeCanvas(0);
  }

  GameObject* MakeCanvas(int order) {
    GameObject* o = rt.CreateObject("Canvas");
    o->AddComponent<Canvas>()->sortingOrder = order;
    return o;
  }
  // An image with its bottom left corner at a canvas point.
  Image* MakeImage(GameObject* parent, Vec2 corner, Vec2 size, Color color) {
    return testing::ImageAt(rt, *parent, corner, size, color);
  }
  // The colour at a canvas point after a frame.
  Color At(Vec2 canvasPoint) {
    Vec2 px = ui->metrics().CanvasToPixels(canvasPoint);
    // Reads the last drawn frame; the casts cut to whole pixels, so sample points keep a little
    // away from edges.
    return graphics->ReadPixel(static_cast<int>(px.x), static_cast<int>(px.y));
  }
  void Frame() { rt.Frame(1.0f / 60.0f); }

  Runtime rt;
  Graphics* graphics = nullptr;
  Ui* ui = nullptr;
  GameObject* canvas = nullptr;
};

// Alpha is not compared. The last argument names the spot when a test samples several.
void ExpectColor(Color c, Color want, const char* where) {
  EXPECT_NEAR(c.r, want.r, kChannel) << where;
  EXPECT_NEAR(c.g, want.g, kChannel) << where;
  EXPECT_NEAR(c.b, want.b, kChannel) << where;
}

TEST_F(DrawTest, ImagesFillTheirRectInHierarchyAndCanvasOrder) {
  MakeImage(canvas, {100.0f, 100.0f}, {200.0f, 100.0f}, kRed);
  MakeImage(canvas, {250.0f, 100.0f}, {100.0f, 100.0f}, kBlue);  // later sibling: on top
  // Order 5 puts this canvas above the first one, whatever is added to that one later.
  GameObject* popup = MakeCanvas(5);
  MakeImage(popup, {400.0f, 100.0f}, {100.0f, 100.0f}, Color::White());
  MakeImage(canvas, {420.0f, 120.0f}, {20.0f, 20.0f}, kRed);  // under the higher canvas
  Frame();
  ExpectColor(At({150.0f, 150.0f}), kRed, "first image");
  ExpectColor(At({90.0f, 150.0f}), Color::Black(), "left of it");
  ExpectColor(At({150.0f, 205.0f}), Color::Black(), "above it");
  ExpectColor(At({275.0f, 150.0f}), kBlue, "overlap");
  ExpectColor(At({430.0f, 130.0f}), Color::White(), "higher canvas");
}

TEST_F(DrawTest, DisabledButtonsStayDrawnAndNotInteractableOnesShowTheirTint) {
  Image* a = MakeImage(canvas, {100.0f, 100.0f}, {100.0f, 100.0f}, Color::White());
  Image* b = MakeImage(canvas, {300.0f, 100.0f}, {100.0f, 100.0f}, Color::White());
  Button* off = a->gameObject().AddComponent<Button>();
  Button* grey = b->gameObject().AddComponent<Button>();
  grey->disabledColor = {0.5f, 0.5f, 0.5f, 1.0f};
  // Switching the component off leaves the image as it is; interactable = false multiplies it by
  // disabledColor, here white to half grey.
  off->SetEnabled(false);
  grey->interactable = false;
  Frame();
  ExpectColor(At({150.0f, 150.0f}), Color::White(), "disabled button");
  ExpectColor(At({350.0f, 150.0f}), {0.5f, 0.5f, 0.5f, 1.0f}, "not interactable");
}

TEST_F(DrawTest, RadialFillMaskAndRotationShapeWhatIsDrawn) {
  Image* dial = MakeImage(canvas, {100.0f, 100.0f}, {200.0f, 200.0f}, kRed);
  dial->fillMethod = Image::FillMethod::Radial360;
  dial->fillAmount = 0.25f;  // the top right quarter, clockwise from the top
  Image* viewport = MakeImage(canvas, {400.0f, 100.0f}, {100.0f, 100.0f}, kBlue);
  viewport->gameObject().AddComponent<RectMask>();
  // The corner counts from the parent, so the child spans x 450 to 650 and the mask cuts it at
  // 500.
  MakeImage(&viewport->gameObject(), {50.0f, 50.0f}, {200.0f, 30.0f}, Color::White());  // sticks out to the right
  Image* bar = MakeImage(canvas, {700.0f, 100.0f}, {200.0f, 40.0f}, kRed);
  // With the pivot in the middle the position below is the bar's centre and the turn goes around
  // it. Turned by 90 degrees it covers x 780 to 820 and y 200 to 400, so (870, 300) lies outside
  // although the level bar would cover it.
  bar->rectTransform().pivot = {0.5f, 0.5f};
  bar->rectTransform().anchoredPosition = {800.0f, 300.0f};
  bar->transform().SetLocalAngle(90.0f);
  Frame();
  ExpectColor(At({250.0f, 250.0f}), kRed, "dial's top right");
  ExpectColor(At({150.0f, 250.0f}), Color::Black(), "dial's top left");
  ExpectColor(At({250.0f, 150.0f}), Color::Black(), "dial's bottom right");
  ExpectColor(At({470.0f, 165.0f}), Color::White(), "child inside the mask");
  ExpectColor(At({520.0f, 165.0f}), Color::Black(), "child outside the mask");
  ExpectColor(At({800.0f, 380.0f}), kRed, "turned bar, up");
  ExpectColor(At({870.0f, 300.0f}), Color::Black(), "turned bar, along its old length");
}

TEST_F(DrawTest, NestedCanvasIsDrawnOnce) {
  GameObject* inner = rt.CreateObject("Inner", &canvas->transform());
  inner->AddComponent<Canvas>();
  RectTransform::Of(*inner).Stretch();
  MakeImage(inner, {100.0f, 100.0f}, {100.0f, 100.0f}, {1.0f, 1.0f, 1.0f, 0.5f});
  Frame();
  // Half-transparent white over black gives 0.5; a second pass would give 0.75.
  EXPECT_NEAR(At({150.0f, 150.0f}).r, 0.5f, 2 * kChannel);
}

TEST_F(DrawTest, SlicedArtAndTextDraw) {
  HH_SKIP_WITHOUT_FONTS();
  Image* face = MakeImage(canvas, {100.0f, 100.0f}, {400.0f, 120.0f}, Color::White());
  face->sprite = Sprite{"ui/button.svg", {240.0f, 96.0f}};
  face->type = Image::Type::Sliced;
  face->border = 30.0f;
  GameObject* label = rt.CreateObject("Label", &face->transform());
  RectTransform::Of(*label).Stretch();
  Text* text = label->AddComponent<Text>();
  text->text = "GO";
  text->fontSize = 80.0f;
  text->color = kBlue;
  Frame();
  // The art's orange face shows in the stretched middle and the text over it.
  Color middle = At({180.0f, 160.0f});
  EXPECT_GT(middle.r, 0.8f);
  EXPECT_LT(middle.b, 0.4f);
  int bluish = 0;
  // Steps of 2 units visit each pixel once, 40 x 30 = 1200 samples; a low threshold leaves the
  // exact glyph shapes open.
  for (float x = 260.0f; x < 340.0f; x += 2.0f)
    for (float y = 130.0f; y < 190.0f; y += 2.0f) bluish += At({x, y}).b > 0.8f ? 1 : 0;
  EXPECT_GT(bluish, 20);
}

TEST_F(DrawTest, TextIsRenderedAgainOnlyWhenWhatItShowsChanges) {
  HH_SKIP_WITHOUT_FONTS();
  GameObject* o = rt.CreateObject("Score", &canvas->transform());
  RectTransform::Of(*o).sizeDelta = {300.0f, 80.0f};
  Text* text = o->AddComponent<Text>();
  text->text = "Crates 3/5";
  // Three unchanged frames share one rendering.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(text->rasterisations(), 1);
  text->color = kRed;  // a tint of the same picture
  // Scaling also reuses the picture, unlike changing the rectangle's size below.
  o->transform().SetLocalScale({0.5f, 0.5f});
  Frame();
  EXPECT_EQ(text->rasterisations(), 1);
  text->text = "Crates 4/5";
  Frame();
  // The second frame shows that one change costs one rendering only.
  Frame();
  EXPECT_EQ(text->rasterisations(), 2);
  RectTransform::Of(*o).sizeDelta = {200.0f, 80.0f};
  Frame();
  EXPECT_EQ(text->rasterisations(), 3);
  // One canvas unit is now a whole pixel instead of half of one.
  graphics->Resize(1280, 720);  // another scale: sharper glyphs
  Frame();
  EXPECT_EQ(text->rasterisations(), 4);
}

}  // namespace
}  // namespace hh

namespace hh {
namespace {

// Under a full-screen dimming fill the world and the interface below it are
// frozen for a few frames at a time; what lies above stays live, and closing
// the panel shows the live picture in that very frame.
TEST_F(DrawTest, AFullScreenDimFreezesWhatIsBelowForAFewFramesOnly) {
  constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.5f};
  // Red under half-opaque black: 1 x (1 - 0.5) = 0.5.
  constexpr Color kHalfRed{0.5f, 0.0f, 0.0f, 1.0f};
  constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
  Image* below = MakeImage(canvas, {100.0f, 100.0f}, {100.0f, 100.0f}, kRed);
  GameObject* panel = MakeCanvas(1);
  // Reaches past the 1280x720 canvas on all four sides, so no edge is left uncovered.
  Image* dim = MakeImage(panel, {-10.0f, -10.0f}, {1400.0f, 800.0f}, kDim);
  Image* above = MakeImage(panel, {600.0f, 300.0f}, {100.0f, 100.0f}, kBlue);
  Frame();
  ExpectColor(At({150.0f, 150.0f}), kHalfRed, "under the dim");
  ExpectColor(At({650.0f, 350.0f}), kBlue, "on the panel");

  // Moved while the picture below is frozen, so the next frame still shows it at its old place.
  below->rectTransform().anchoredPosition = {300.0f, 100.0f};
  above->color = kGreen;
  Frame();
  ExpectColor(At({150.0f, 150.0f}), kHalfRed, "still the frozen picture");
  ExpectColor(At({650.0f, 350.0f}), kGreen, "the panel is live");
  // Starts at 1 because the frame above already counts; together they make kRefreshFrames frames
  // since the picture was taken.
  for (uint64_t i = 1; i < FrozenBackdrop::kRefreshFrames; ++i) Frame();
  ExpectColor(At({350.0f, 150.0f}), kHalfRed, "refreshed after a few frames");
  ExpectColor(At({150.0f, 150.0f}), {0.0f, 0.0f, 0.0f, 1.0f}, "refreshed after a few frames");

  below->rectTransform().anchoredPosition = {500.0f, 100.0f};
  // This frame still passes under the dim, so the move is hidden behind the frozen picture when
  // the panel closes.
  Frame();
  dim->gameObject().SetActive(false);
  Frame();
  ExpectColor(At({550.0f, 150.0f}), kRed, "the panel's dim closed: the live picture at once");
  ExpectColor(At({350.0f, 150.0f}), {0.0f, 0.0f, 0.0f, 1.0f}, "nothing left of the frozen picture");
}

}  // namespace
}  // namespace hh
