#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/PreviewSheet.hpp"
#include "../support/SvgRaster.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {
namespace {

constexpr int kTerrains = 8;
constexpr float kWide = 16.0f / 9.0f;
// The far and near backdrops: a 16:9 frame and a ninth of it more ground below.
constexpr float kGrounded = 16.0f / 10.0f;

std::string Far(int n) { return "backgrounds/terrain" + std::to_string(n) + "/far.svg"; }
std::string Near(int n) { return "backgrounds/terrain" + std::to_string(n) + "/near.svg"; }
std::string Fill(int n) { return "terrain/fill" + std::to_string(n) + ".svg"; }
const std::string kClouds = "backgrounds/clouds.svg";

std::vector<std::string> AllPictures() {
  std::vector<std::string> all{kClouds};
  for (int n = 0; n < kTerrains; ++n) {
    all.push_back(Far(n));
    all.push_back(Near(n));
    all.push_back(Fill(n));
  }
  return all;
}

class DataRootGuard {
 public:
  DataRootGuard() : previous_(Resources::DataRoot()) {
    Resources::SetDataRoot(std::filesystem::path(HELIHAUL_SOURCE_DIR) / "data");
  }
  ~DataRootGuard() { Resources::SetDataRoot(previous_); }

 private:
  std::filesystem::path previous_;
};

// --- the pictures on their own -----------------------------------------------------

std::string ReadArt(const std::string& path) {
  std::ifstream in(Resources::Path("art/" + path), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using Raster = hh::testing::SvgRaster;

// The picture moved by (dx, dy) document units, drawn once: what it draws past
// its own edges comes into view.
std::string Moved(const std::string& svg, float dx, float dy) {
  size_t open = svg.find('>', svg.find("<svg")) + 1;
  size_t close = svg.rfind("</svg>");
  return svg.substr(0, open) + "<g transform=\"translate(" + std::to_string(dx) + " " + std::to_string(dy) + ")\">" +
         svg.substr(open, close - open) + "</g></svg>";
}

// The largest channel difference between two pixels, colours weighted by
// their cover so that clear pixels match whatever colour they carry.
int Distance(const uint8_t* a, const uint8_t* b) {
  int worst = std::abs(int{a[3]} - int{b[3]});
  for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a[c] * a[3] - b[c] * b[3]) / 255);
  return worst;
}

// Lines next to the seam that are compared. The line on the seam itself is
// left out: the rasteriser counts the cover of the canvas's outermost pixels
// differently, so it would not match even for a perfect repeat.
constexpr int kSeamBand = 3;

// Pixels near the seam where what the picture draws past one edge differs from
// what it draws just inside the other edge. The game repeats the canvas, so a
// shape cut at the edge, or one that runs past it without coming back on the
// other side, would show there as a break.
int SeamFaults(const std::string& svg, int w, int h, bool vertical, int tolerance) {
  Raster natural(svg, 0, 0);
  if (!natural.ok()) return -1;
  float half = (vertical ? natural.height() : natural.width()) / 2.0f;
  Raster plain(svg, w, h);
  // Moved back by half, the part past the far edge lands right of the middle;
  // moved on by half, the part before the near edge lands left of it.
  Raster back(Moved(svg, vertical ? 0.0f : -half, vertical ? -half : 0.0f), w, h);
  Raster on(Moved(svg, vertical ? 0.0f : half, vertical ? half : 0.0f), w, h);
  if (!plain.ok() || !back.ok() || !on.ok()) return -1;
  auto at = [vertical](const Raster& r, int along, int across) {
    return vertical ? r.Pixel(along, across) : r.Pixel(across, along);
  };
  int length = vertical ? w : h;
  int across = vertical ? h : w;
  int mid = across / 2;
  int faults = 0;
  for (int c = 1; c <= kSeamBand; ++c) {
    for (int i = 0; i < length; ++i) {
      if (Distance(at(back, i, mid + c), at(plain, i, c)) > tolerance) ++faults;
      if (Distance(at(on, i, mid - 1 - c), at(plain, i, across - 1 - c)) > tolerance) ++faults;
    }
  }
  return faults;
}

// Width over height: square fill tiles, 16:9 clouds, grounded backdrops.
float ShapeOf(const std::string& path) {
  if (path.rfind("terrain/", 0) == 0) return 1.0f;
  return path == kClouds ? kWide : kGrounded;
}

TEST(BackgroundArt, EveryPictureHasTheShapeOfItsLayer) {
  DataRootGuard data;
  for (const std::string& path : AllPictures()) {
    SCOPED_TRACE(path);
    std::string svg = ReadArt(path);
    ASSERT_NE(svg.find("<svg"), std::string::npos);
    Raster r(svg, 0, 0);
    ASSERT_TRUE(r.ok()) << IMG_GetError();
    float shape = static_cast<float>(r.width()) / r.height();
    EXPECT_NEAR(shape, ShapeOf(path), 0.01f);
  }
}

// Sizes where half the document is a whole number of pixels, so that both
// drawings put every edge on the same spot and only rounding tells them apart.
constexpr int kSeamCheckWidth = 800;
constexpr int kFillCheckSide = 256;
constexpr int kSeamTolerance = 24;

TEST(BackgroundArt, EveryPictureRepeatsWithoutASeam) {
  DataRootGuard data;
  for (const std::string& path : AllPictures()) {
    SCOPED_TRACE(path);
    std::string svg = ReadArt(path);
    bool fill = path.rfind("terrain/", 0) == 0;
    int w = fill ? kFillCheckSide : kSeamCheckWidth;
    int h = fill ? kFillCheckSide : static_cast<int>(kSeamCheckWidth / ShapeOf(path));
    EXPECT_EQ(SeamFaults(svg, w, h, false, kSeamTolerance), 0) << "left and right edges";
    if (fill) {
      EXPECT_EQ(SeamFaults(svg, w, h, true, kSeamTolerance), 0) << "top and bottom edges";
    }
  }
}

// The check itself: a circle sitting on the edge with no partner across it.
TEST(BackgroundArt, SeamCheckSeesAShapeCutAtTheEdge) {
  const std::string whole = "<svg xmlns='http://www.w3.org/2000/svg' width='160' height='90'>"
                            "<rect x='-20' y='-20' width='200' height='130' fill='#88ccee'/>";
  EXPECT_EQ(SeamFaults(whole + "</svg>", 160, 90, false, kSeamTolerance), 0);
  EXPECT_GT(SeamFaults(whole + "<circle cx='2' cy='45' r='10' fill='#224466'/></svg>", 160, 90, false, kSeamTolerance), 0);
  EXPECT_GT(SeamFaults(whole + "<circle cx='80' cy='1' r='10' fill='#224466'/></svg>", 160, 90, true, kSeamTolerance), 0);
  EXPECT_EQ(SeamFaults(whole + "<circle cx='2' cy='45' r='10' fill='#224466'/>"
                               "<circle cx='162' cy='45' r='10' fill='#224466'/></svg>",
                       160, 90, false, kSeamTolerance), 0);
}

TEST(BackgroundArt, LayersCoverWhatTheyShould) {
  DataRootGuard data;
  constexpr int kW = 320, kH = 200;
  for (int n = 0; n < kTerrains; ++n) {
    SCOPED_TRACE(n);
    Raster far(ReadArt(Far(n)), kW, kH), near(ReadArt(Near(n)), kW, kH);
    ASSERT_TRUE(far.ok());
    ASSERT_TRUE(near.ok());
    // The far backdrop is opaque everywhere; the near band leaves the upper
    // part of its frame clear and fills the bottom, so it reads as scenery in
    // front of the far layer.
    constexpr int kClearRows = kH * 9 / 25;
    constexpr int kStep = 4;
    for (int x = 0; x < kW; x += kStep) {
      EXPECT_EQ(far.Alpha(x, 0), 255);
      EXPECT_EQ(far.Alpha(x, kH - 1), 255);
      for (int y = 0; y < kClearRows; y += kStep) EXPECT_EQ(near.Alpha(x, y), 0) << x << "," << y;
      if (n != 3) {  // the sea's water is the level's
        EXPECT_EQ(near.Alpha(x, kH - 1), 255) << x;
      }
    }
  }
  Raster clouds(ReadArt(kClouds), kW, kW * 9 / 16);
  ASSERT_TRUE(clouds.ok());
  EXPECT_EQ(clouds.Alpha(0, clouds.height() - 1), 0);
}

// --- the preview sheet through the engine ------------------------------------------------

// Columns of a row: far + clouds + near stacked, the same twice side by side
// to show the seam, and the fill tile repeated 3 x 3.
constexpr float kCellH = 1.8f;
constexpr float kCellW = kCellH * kWide;
constexpr float kGap = 0.2f;
constexpr int kFillRepeat = 3;
constexpr float kSheetW = kGap + kCellW + kGap + 2 * kCellW + kGap + kCellH + kGap;
constexpr float kSheetH = kGap + kTerrains * (kCellH + kGap);
constexpr int kPixelsPerUnit = 150;
const Color kSheetBackground = Color::Hex(0x30343c);

class BackgroundSheetTest : public testing::PreviewSheet {
 protected:
  void SetUp() override {
    OpenSheet(static_cast<int>(kSheetW * kPixelsPerUnit), static_cast<int>(kSheetH * kPixelsPerUnit), kSheetH / 2.0f,
              kSheetBackground);
    camera->transform().SetPosition({kSheetW / 2.0f, -kSheetH / 2.0f});
  }

  // A picture with its bottom-left corner at a point of the sheet (y down from the top).
  GameObject* Put(const std::string& path, float left, float top, Vec2 size, int order) {
    GameObject* o = rt.CreateObject(path);
    o->transform().SetPosition({left, -top - size.y});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = {path, size, {0.0f, 0.0f}};
    r->sortingOrder = order;
    return o;
  }
  void Stack(int n, float left, float top) {
    Vec2 size{kCellW, kCellH};
    Put(Far(n), left, top, size, 0);
    Put(kClouds, left, top, size, 1);
    Put(Near(n), left, top, size, 2);
  }

};

TEST_F(BackgroundSheetTest, EveryTerrainLayeredTiledAndItsFill) {
  for (int n = 0; n < kTerrains; ++n) {
    float top = kGap + n * (kCellH + kGap);
    float x = kGap;
    Stack(n, x, top);
    x += kCellW + kGap;
    Stack(n, x, top);
    Stack(n, x + kCellW, top);
    x += 2 * kCellW + kGap;
    float tile = kCellH / kFillRepeat;
    for (int i = 0; i < kFillRepeat * kFillRepeat; ++i)
      Put(Fill(n), x + (i % kFillRepeat) * tile, top + (i / kFillRepeat) * tile, {tile, tile}, 0);
  }
  Shoot("backgrounds_sheet.png");
  TextureCache& textures = graphics->textures();
  for (const std::string& path : AllPictures()) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(textures.IsPlaceholder(textures.Get(path, 64, 64)));
  }
}

// One terrain at a time, large, scrolled so the seam sits in the middle.
TEST_F(BackgroundSheetTest, EachTerrainUpClose) {
  if (!std::getenv("HELIHAUL_SCREENSHOT_DIR")) GTEST_SKIP() << "only makes pictures to look at";
  constexpr int kCloseW = 1920, kCloseH = 1080;
  graphics->Resize(kCloseW, kCloseH);
  for (int n = 0; n < kTerrains; ++n) {
    float w = kSheetW, h = w / kWide;
    camera->orthographicSize = h / 2.0f;
    camera->transform().SetPosition({w / 2.0f, -h / 2.0f});
    Vec2 size{w, h};
    std::vector<GameObject*> made;
    for (float left : {-w / 2.0f, w / 2.0f}) {
      made.push_back(Put(Far(n), left, 0.0f, size, 0));
      made.push_back(Put(kClouds, left, 0.0f, size, 1));
      made.push_back(Put(Near(n), left, 0.0f, size, 2));
    }
    Shoot("background_terrain" + std::to_string(n) + ".png");
    for (GameObject* o : made) rt.Destroy(o);
  }
}

}  // namespace
}  // namespace hh
