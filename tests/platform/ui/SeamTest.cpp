#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "ImageAt.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Ui.hpp"

namespace hh {
namespace {

constexpr Color kBackground{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kArtColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr const char* kSolidArt = "seams/solid.svg";
constexpr const char* kHalvesArt = "seams/halves.svg";  // red on the left, blue on the right
// The art's natural size: how much of it each corner of a frame takes.
constexpr Vec2 kArtSize{120.0f, 120.0f};
// The outermost pixels of an image are shared with the background by its
// antialiased edge; the seams looked for are inside.
constexpr float kEdgeMarginPixels = 2.0f;
// Pixels are read on either side of each line, at half-pixel steps.
constexpr float kAcrossPixels = 1.0f;
constexpr float kStepPixels = 0.5f;
constexpr float kSolid = 0.9f;

struct Screen {
  int width;
  int height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

// A sliced picture placed by its centre, which is also its pivot.
struct Placement {
  const char* what;
  Vec2 centre;
  Vec2 size;
  float border;
  float degrees;
  Vec2 scale;
};

// Interface pictures drawn on the headless target over a green screen, with
// art that is solid red edge to edge: wherever the picture lies, red must
// show, so any green inside it is the background seen through a gap.
class SeamTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& ch : name)
      if (ch == '/') ch = '_';
    dataRoot_ = std::filesystem::temp_directory_path() / ("hh_ui_seams_" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataRoot_);
    std::filesystem::create_directories(dataRoot_ / "art" / "seams");
    std::ofstream(dataRoot_ / "art" / kSolidArt) << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                                                    "<rect x='0' y='0' width='64' height='64' fill='#ff0000'/></svg>";
    std::ofstream(dataRoot_ / "art" / kHalvesArt)
        << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
           "<rect x='0' y='0' width='32' height='64' fill='#ff0000'/>"
           "<rect x='32' y='0' width='32' height='64' fill='#0000ff'/></svg>";
    previousRoot_ = Resources::DataRoot();
    Resources::SetDataRoot(dataRoot_);

    GraphicsOptions options;
    options.headless = true;
    options.width = GetParam().width;
    options.height = GetParam().height;
    graphics = rt.AddModule(std::make_unique<Graphics>(options));
    rt.AddModule(std::make_unique<Input>());
    ui = rt.AddModule(std::make_unique<Ui>());
    canvas = rt.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* backdrop = rt.CreateObject("Backdrop", &canvas->transform());
    backdrop->AddComponent<RectTransform>()->Stretch();
    backdrop->AddComponent<Image>()->color = kBackground;
  }
  void TearDown() override {
    Resources::SetDataRoot(previousRoot_);
    std::filesystem::remove_all(dataRoot_);
  }

  Image* Place(const Placement& p) {
    GameObject* o = rt.CreateObject(p.what, &canvas->transform());
    RectTransform* r = o->AddComponent<RectTransform>();
    r->SetAnchor({0.0f, 0.0f});
    r->anchoredPosition = p.centre;
    r->sizeDelta = p.size;
    o->transform().SetLocalAngle(p.degrees);
    o->transform().SetLocalScale(p.scale);
    Image* image = o->AddComponent<Image>();
    image->sprite = Sprite{kSolidArt, kArtSize};
    image->type = Image::Type::Sliced;
    image->border = p.border;
    return image;
  }
  // A red rect, of art or without, placed by its bottom left corner.
  void PlaceBlock(Vec2 corner, Vec2 size, const Sprite& sprite) {
    testing::ImageAt(rt, *canvas, corner, size, kArtColor)->sprite = sprite;
  }

  void Frame() { rt.Frame(1.0f / 60.0f); }

  // Where a point of the placed picture (from its centre, unscaled) lands on the screen.
  Vec2 ToPixels(const Placement& p, Vec2 local) const {
    const float r = p.degrees * Mathf::kDeg2Rad;
    const Vec2 s{local.x * p.scale.x, local.y * p.scale.y};
    const Vec2 turned{s.x * std::cos(r) - s.y * std::sin(r), s.x * std::sin(r) + s.y * std::cos(r)};
    return ui->metrics().CanvasToPixels(p.centre + turned);
  }
  bool IsArt(Vec2 px) {
    const Color c = graphics->ReadPixel(static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)));
    return c.r > kSolid && c.g < 1.0f - kSolid;
  }

  // How many readings either side of one line of the picture, from `from` to
  // `to` in its own units, show something else than the art; the first in `where`.
  int CountHoles(const Placement& p, Vec2 from, Vec2 to, std::string& where) {
    const Vec2 along = to - from;
    const float localPerPixel = 1.0f / (ui->metrics().scaleFactor() * std::fabs(p.scale.x));
    const float length = along.Length();
    const Vec2 dir = along / length;
    const Vec2 normal{-dir.y, dir.x};
    int holes = 0;
    for (float t = kEdgeMarginPixels * localPerPixel; t <= length - kEdgeMarginPixels * localPerPixel;
         t += kStepPixels * localPerPixel) {
      for (float n = -kAcrossPixels; n <= kAcrossPixels; n += kStepPixels) {
        const Vec2 px = ToPixels(p, from + dir * t + normal * (n * localPerPixel));
        if (IsArt(px)) continue;
        if (holes++ == 0)
          where = "pixel " + std::to_string(static_cast<int>(px.x)) + "," + std::to_string(static_cast<int>(px.y));
      }
    }
    return holes;
  }

  Runtime rt;
  Graphics* graphics = nullptr;
  Ui* ui = nullptr;
  GameObject* canvas = nullptr;

 private:
  std::filesystem::path dataRoot_;
  std::filesystem::path previousRoot_;
};

constexpr Vec2 kUpright{1.0f, 1.0f};

// Corners, sizes and borders that land the slice lines between pixels.
const Placement kPlacements[] = {
    {"frame", {300.3f, 250.6f}, {401.7f, 263.1f}, 37.4f, 0.0f, kUpright},
    {"header with a middle under a pixel", {700.45f, 520.15f}, {80.9f, 80.7f}, 40.0f, 0.0f, kUpright},
    {"slider track", {480.17f, 600.71f}, {272.3f, 28.0f}, 14.0f, 0.0f, kUpright},
    // The art is all corners, so the middle stretches the line where they meet.
    {"pill", {480.17f, 400.71f}, {300.7f, 100.3f}, kArtSize.x * 0.5f, 0.0f, kUpright},
    {"pressed button", {480.5f, 120.5f}, {380.0f, 88.0f}, 30.0f, 0.0f, {0.93f, 0.93f}},
    {"mirrored", {300.3f, 250.6f}, {401.7f, 263.1f}, 37.4f, 0.0f, {-1.0f, 1.0f}},
    {"turned", {480.3f, 360.6f}, {301.7f, 163.1f}, 37.4f, 30.0f, kUpright},
};

TEST_P(SeamTest, NoBackgroundShowsAlongTheSliceLines) {
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.what);
    Image* image = Place(p);
    Frame();
    const Vec2 half = p.size * 0.5f;
    // Corners give up their size evenly when the picture is too small for two.
    const float insetX = std::min(p.border, half.x), insetY = std::min(p.border, half.y);
    std::string where;
    for (float x : {-half.x + insetX, half.x - insetX})
      EXPECT_EQ(CountHoles(p, {x, -half.y}, {x, half.y}, where), 0) << "along x = " << x << ", first at " << where;
    for (float y : {-half.y + insetY, half.y - insetY})
      EXPECT_EQ(CountHoles(p, {-half.x, y}, {half.x, y}, where), 0) << "along y = " << y << ", first at " << where;
    image->gameObject().SetActive(false);
  }
}

// Pictures and plain rects laid edge to edge at fractional positions close
// up: each edge goes to the nearest pixel line, so neighbours share it.
TEST_P(SeamTest, NeighboursMeetWithoutAGap) {
  constexpr Vec2 kStart{100.37f, 200.29f};
  constexpr Vec2 kBlock{100.41f, 120.33f};
  constexpr int kColumns = 5;
  const Sprite kinds[] = {Sprite{kSolidArt, kArtSize}, Sprite{}};
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < kColumns; ++i)
      PlaceBlock({kStart.x + i * kBlock.x, kStart.y + row * kBlock.y}, kBlock, kinds[(i + row) % 2]);
  Frame();
  // The lines are walked as if across one picture over all the blocks.
  const Placement whole{"blocks", kStart + Vec2{kBlock.x * kColumns, kBlock.y * 2} * 0.5f, {}, 0.0f, 0.0f, kUpright};
  const Vec2 bottomLeft = kStart - whole.centre;
  const Vec2 topRight = bottomLeft + Vec2{kBlock.x * kColumns, kBlock.y * 2};
  std::string where;
  for (int i = 1; i < kColumns; ++i) {
    const float x = bottomLeft.x + i * kBlock.x;
    EXPECT_EQ(CountHoles(whole, {x, bottomLeft.y}, {x, topRight.y}, where), 0) << "column edge " << i << ", " << where;
  }
  const float y = bottomLeft.y + kBlock.y;
  EXPECT_EQ(CountHoles(whole, {bottomLeft.x, y}, {topRight.x, y}, where), 0) << "row edge, " << where;
}

// Mirrored pictures are drawn as flipped rectangles, piece by piece for a
// sliced one: the art must come out the other way round, and only across the
// axis that is mirrored.
TEST_P(SeamTest, MirroredPicturesShowTheirArtTheOtherWayRound) {
  struct Mirror {
    Vec2 scale;
    bool swapsSides;
  };
  const Mirror mirrors[] = {{{-1.0f, 1.0f}, true}, {{1.0f, -1.0f}, false}, {{-1.0f, -1.0f}, true}};
  const Placement frame{"mirrored", {480.3f, 360.6f}, {401.7f, 163.1f}, 37.4f, 0.0f, kUpright};
  for (const Mirror& m : mirrors) {
    SCOPED_TRACE(::testing::Message() << "scale " << m.scale.x << ", " << m.scale.y);
    for (Image::Type type : {Image::Type::Simple, Image::Type::Sliced}) {
      Image* image = Place(frame);
      image->sprite.path = kHalvesArt;
      image->type = type;
      image->transform().SetLocalScale(m.scale);
      Frame();
      const float quarter = frame.size.x * 0.25f;
      const Vec2 left = ui->metrics().CanvasToPixels(frame.centre - Vec2{quarter, 0.0f});
      const Vec2 right = ui->metrics().CanvasToPixels(frame.centre + Vec2{quarter, 0.0f});
      const Color l = graphics->ReadPixel(static_cast<int>(left.x), static_cast<int>(left.y));
      const Color r = graphics->ReadPixel(static_cast<int>(right.x), static_cast<int>(right.y));
      EXPECT_EQ(l.b > kSolid, m.swapsSides) << (type == Image::Type::Sliced ? "sliced" : "simple");
      EXPECT_EQ(r.r > kSolid, m.swapsSides) << (type == Image::Type::Sliced ? "sliced" : "simple");
      image->gameObject().SetActive(false);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, SeamTest, ::testing::Values(Screen{1024, 768}, Screen{1280, 720}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace hh
