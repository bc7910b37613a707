#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/PreviewSheet.hpp"
#include "../support/SvgRaster.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {
namespace {

const std::filesystem::path kData = std::filesystem::path(HELIHAUL_SOURCE_DIR) / "data";

constexpr int kTerrains = 8;
constexpr int kPackagesPerTerrain = 10;
constexpr int kSeaTerrain = 3;
// A package is placed at world y = 0; the road lies this far lower.
constexpr float kRoadBelowPivot = 3.8f;
// On the sea the surface lies this far above a package's base line (-2.6 against -3.8).
constexpr float kSeaAboveBaseLine = 1.2f;
constexpr float kStripLength = 40.0f;

struct Picture {
  std::string file;  // relative to data/art
  float w = 0, h = 0;
  float px = 0, py = 0;
  int terrain = -1;
  std::string name;
};

// Read once: loops walk into it, so it must outlive them.
const nlohmann::json& Listing() {
  static const nlohmann::json listing = [] {
    std::ifstream in(kData / "scenery" / "packages.json");
    return nlohmann::json::parse(in);
  }();
  return listing;
}

Picture Read(const nlohmann::json& e) {
  Picture p;
  p.file = e.at("file").get<std::string>();
  p.w = e.at("size")[0].get<float>();
  p.h = e.at("size")[1].get<float>();
  p.px = e.at("pivot")[0].get<float>();
  p.py = e.at("pivot")[1].get<float>();
  if (e.contains("terrain")) p.terrain = e.at("terrain").get<int>();
  if (e.contains("name")) p.name = e.at("name").get<std::string>();
  return p;
}

std::vector<Picture> Packages() {
  std::vector<Picture> out;
  for (const auto& e : Listing().at("packages")) out.push_back(Read(e));
  return out;
}

Picture Piece(const std::string& name) {
  for (const auto& e : Listing().at("pieces"))
    if (e.at("name") == name) return Read(e);
  ADD_FAILURE() << "no piece " << name;
  return {};
}

std::string Svg(const std::string& file) {
  std::ifstream in(kData / "art" / file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using Raster = hh::testing::SvgRaster;

// --- the listing ----------------------------------------------------------------------

TEST(SceneryListing, TenPackagesPerTerrainSizedAndPivotedOnTheRoad) {
  std::set<std::pair<int, int>> seen;
  for (const auto& e : Listing().at("packages")) {
    Picture p = Read(e);
    SCOPED_TRACE(p.file);
    int index = e.at("index").get<int>();
    EXPECT_TRUE(seen.insert({p.terrain, index}).second) << "listed twice";
    EXPECT_EQ(p.file, "scenery/t" + std::to_string(p.terrain) + "_p" + std::to_string(index) + ".svg");
    EXPECT_GE(p.w, 6.0f);
    EXPECT_LE(p.w, 10.0f);
    EXPECT_GE(p.h, 4.0f);
    EXPECT_LE(p.h, 9.0f);
    EXPECT_FLOAT_EQ(p.px, 0.5f);
    // The base line is the road, 3.8 under the pivot; a little of the picture may run under it.
    float under = p.py * p.h - kRoadBelowPivot;
    EXPECT_GE(under, 0.0f);
    EXPECT_LE(under, 0.6f);
  }
  for (int t = 0; t < kTerrains; ++t)
    for (int k = 0; k < kPackagesPerTerrain; ++k) EXPECT_TRUE(seen.count({t, k})) << t << "," << k;
  EXPECT_EQ(Listing().at("grassTints").size(), static_cast<size_t>(kTerrains));
}

// A document whose shape differs from its listed size is drawn stretched.
TEST(SceneryListing, EveryDocumentHasTheShapeOfItsListedSize) {
  std::vector<Picture> all = Packages();
  for (const char* name : {"grassEdge", "water", "waterFront", "pier", "shore"}) all.push_back(Piece(name));
  for (const Picture& p : all) {
    SCOPED_TRACE(p.file);
    Raster r(Svg(p.file), 0, 0);
    ASSERT_TRUE(r.ok()) << IMG_GetError();
    EXPECT_NEAR(static_cast<float>(r.width()) / r.height(), p.w / p.h, 0.01f);
  }
}

// --- the packages' pixels ----------------------------------------------------------------

constexpr int kPixelsPerUnit = 40;

// Partly covered pixels: anti-aliased edges, and the soft ends of the sea at
// a water package's foot. Large see-through areas are slow in the software
// renderer, which blends every such pixel; measured in square world units at
// this raster's density, where outlines alone come to about one and a half.
constexpr int kSeeThroughLow = 8;
constexpr int kSeeThroughHigh = 247;
constexpr float kMostSeeThroughArea = 4.0f;

TEST(SceneryPackages, StandOnTheRoadUncutAndMostlyOpaque) {
  for (const Picture& p : Packages()) {
    SCOPED_TRACE(p.file);
    int w = static_cast<int>(p.w * kPixelsPerUnit), h = static_cast<int>(p.h * kPixelsPerUnit);
    Raster r(Svg(p.file), w, h);
    ASSERT_TRUE(r.ok());
    int baseRow = static_cast<int>((1.0f - (p.py * p.h - kRoadBelowPivot) / p.h) * h);
    // Something stands on the road across the middle of the picture: nothing floats.
    int onRoad = 0;
    int row = baseRow - kPixelsPerUnit / 10;
    for (int x = w / 4; x < w * 3 / 4; ++x) onRoad += r.Alpha(x, row) == 255;
    EXPECT_GT(onRoad, w / 4) << "row " << row;
    // Nothing is cut by the canvas: the top row and the sides above the road
    // (above the sea's surface on the sea, whose water runs edge to edge) are clear.
    float clearAbove = p.terrain == kSeaTerrain ? kSeaAboveBaseLine + 0.2f : 0.5f;
    int sideRows = baseRow - static_cast<int>(clearAbove * kPixelsPerUnit);
    int cut = 0;
    for (int x = 0; x < w; ++x) cut += r.Alpha(x, 0) > 0;
    for (int y = 0; y < sideRows; ++y) cut += (r.Alpha(0, y) > 0) + (r.Alpha(w - 1, y) > 0);
    EXPECT_EQ(cut, 0);
    int seeThrough = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int a = r.Alpha(x, y);
        seeThrough += a >= kSeeThroughLow && a <= kSeeThroughHigh;
      }
    EXPECT_LT(static_cast<float>(seeThrough) / (kPixelsPerUnit * kPixelsPerUnit), kMostSeeThroughArea);
  }
}

// --- the strips that repeat along a level ---------------------------------------------------

// The picture drawn shifted sideways by dx pixels of its document.
std::string Shifted(const std::string& svg, float dx) {
  size_t open = svg.find('>', svg.find("<svg")) + 1;
  size_t close = svg.rfind("</svg>");
  return svg.substr(0, open) + "<g transform=\"translate(" + std::to_string(dx) + " 0)\">" +
         svg.substr(open, close - open) + "</g></svg>";
}

// Pixels by the two ends that differ from what the strip draws just past the
// other end. Laid end to end the strip's right end meets its own left end, so
// a shape cut at an end, or one running past it without coming back at the
// other, shows there as a break. The outermost column is left out: the
// rasteriser counts its cover differently even for a perfect repeat.
int EndFaults(const std::string& svg, int w, int h) {
  constexpr int kBand = 3;
  constexpr int kTolerance = 24;
  Raster natural(svg, 0, 0);
  if (!natural.ok()) return -1;
  float half = natural.width() / 2.0f;
  Raster plain(svg, w, h), back(Shifted(svg, -half), w, h), on(Shifted(svg, half), w, h);
  if (!plain.ok() || !back.ok() || !on.ok()) return -1;
  auto differ = [](const uint8_t* a, const uint8_t* b) {
    int worst = std::abs(int{a[3]} - int{b[3]});
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a[c] * a[3] - b[c] * b[3]) / 255);
    return worst > kTolerance;
  };
  int mid = w / 2, faults = 0;
  for (int c = 1; c <= kBand; ++c)
    for (int y = 0; y < h; ++y) {
      faults += differ(back.Pixel(mid + c, y), plain.Pixel(c, y));
      faults += differ(on.Pixel(mid - 1 - c, y), plain.Pixel(w - 1 - c, y));
    }
  return faults;
}

TEST(SceneryStrips, RepeatEndToEndWithoutABreak) {
  constexpr int kCheckWidth = 1600;  // 40 units at 40 pixels
  for (const char* name : {"grassEdge", "water", "waterFront"}) {
    Picture p = Piece(name);
    SCOPED_TRACE(name);
    EXPECT_FLOAT_EQ(p.w, kStripLength);
    EXPECT_EQ(EndFaults(Svg(p.file), kCheckWidth, static_cast<int>(kCheckWidth * p.h / p.w)), 0);
  }
  // The check itself sees a shape cut by an end.
  const std::string strip =
      "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='20'>"
      "<rect x='-10' y='8' width='420' height='12' fill='#88ccee'/>";
  EXPECT_EQ(EndFaults(strip + "</svg>", 400, 20), 0);
  EXPECT_GT(EndFaults(strip + "<circle cx='398' cy='8' r='6' fill='#224466'/></svg>", 400, 20), 0);
}

// The sea and its front wave meet where the wave's foot lies on the sea: the
// same colour there, or the wave shows as a band across every water level.
TEST(SceneryStrips, FrontWaveFadesIntoTheSea) {
  Picture sea = Piece("water"), front = Piece("waterFront");
  constexpr int kPx = 40;
  Raster a(Svg(sea.file), static_cast<int>(sea.w * kPx), static_cast<int>(sea.h * kPx));
  Raster b(Svg(front.file), static_cast<int>(front.w * kPx), static_cast<int>(front.h * kPx));
  ASSERT_TRUE(a.ok() && b.ok());
  // The wave's bottom row, and the sea's row at the same depth under the surface.
  float depth = front.py * front.h;
  int seaRow = static_cast<int>(depth * kPx) - 1;
  int frontRow = b.height() - 1;
  constexpr int kTolerance = 12;
  for (int x = 0; x < a.width(); x += a.width() / 16) {
    ASSERT_EQ(b.Alpha(x, frontRow), 255);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(a.Pixel(x, seaRow)[c], b.Pixel(x, frontRow)[c], kTolerance) << x;
  }
}

// --- through the engine: the sheet and each terrain as a level shows it --------------------

const Color kSheetBackground = Color::Hex(0x30343c);

class ScenerySheetTest : public testing::PreviewSheet {
 protected:
  GameObject* Put(const std::string& file, Vec2 at, Vec2 size, Vec2 pivot, int order, Color tint = Color::White()) {
    GameObject* o = rt.CreateObject(file);
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = {file, size, pivot};
    r->sortingOrder = order;
    r->color = tint;
    made.push_back(o);
    return o;
  }
  void Clear() {
    for (GameObject* o : made) rt.Destroy(o);
    made.clear();
  }
  std::vector<GameObject*> made;
};

Color Tint(const std::string& hex) { return Color::Hex(static_cast<uint32_t>(std::stoul(hex.substr(1), nullptr, 16))); }

// Ten columns a terrain, packages on a shared road line; the pieces below.
TEST_F(ScenerySheetTest, EveryPictureLoadsAndDraws) {
  constexpr float kCell = 10.5f;
  constexpr float kRow = 10.0f;
  constexpr float kPiecesH = 16.0f;
  constexpr float kSheetW = kPackagesPerTerrain * kCell;
  constexpr float kSheetH = kTerrains * kRow + kPiecesH;
  constexpr int kSheetPixelsPerUnit = 20;
  OpenSheet(static_cast<int>(kSheetW * kSheetPixelsPerUnit), static_cast<int>(kSheetH * kSheetPixelsPerUnit),
            kSheetH / 2.0f, kSheetBackground);
  camera->transform().SetPosition({kSheetW / 2.0f, -kSheetH / 2.0f});
  std::vector<std::string> files;
  for (const Picture& p : Packages()) {
    float road = -(p.terrain + 1) * kRow + 0.5f;
    int index = static_cast<int>(files.size()) % kPackagesPerTerrain;
    Put(p.file, {(index + 0.5f) * kCell, road + kRoadBelowPivot}, {p.w, p.h}, {p.px, p.py}, 0);
    files.push_back(p.file);
  }
  float top = -kTerrains * kRow;
  Picture edge = Piece("grassEdge");
  for (int t = 0; t < kTerrains; ++t) {
    Color tint = Tint(Listing().at("grassTints")[t].get<std::string>());
    Put(edge.file, {kSheetW / 2.0f + (t % 2) * kCell, top - 1.0f - t * 0.8f}, {edge.w, edge.h}, {edge.px, edge.py}, 1, tint);
  }
  for (const auto& [name, at] : std::vector<std::pair<std::string, Vec2>>{
           {"water", {kSheetW * 0.25f, top - 9.0f}}, {"waterFront", {kSheetW * 0.25f, top - 9.0f}},
           {"pier", {kSheetW * 0.8f, top - 8.25f}}, {"shore", {kSheetW * 0.55f, top - 9.0f - kSeaAboveBaseLine}}}) {
    Picture p = Piece(name);
    Put(p.file, at, {p.w, p.h}, {p.px, p.py}, name == "waterFront" ? 2 : 1);
    files.push_back(p.file);
  }
  Shoot("scenery_sheet.png");
  TextureCache& textures = graphics->textures();
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EXPECT_FALSE(textures.IsPlaceholder(textures.Get(file, 64, 64)));
  }
}

// Each terrain as a level would show it: backdrops, a row of packages behind
// the road, the ground fill and the tinted grass edge; on the sea the water,
// the front wave, the shore and the pier. Only makes pictures to look at.
TEST_F(ScenerySheetTest, EachTerrainInALevel) {
  if (!std::getenv("HELIHAUL_SCREENSHOT_DIR")) GTEST_SKIP() << "only makes pictures to look at";
  constexpr float kHalfHeight = 6.0f;
  constexpr float kWide = 16.0f / 9.0f;
  constexpr float kRoad = -3.8f;
  constexpr float kSea = -2.6f;
  constexpr float kSlotStart = -20.0f, kSlotStep = 10.0f;
  constexpr float kSeaSlotStart = -25.0f, kSeaSlotStep = 30.0f;
  constexpr float kFillTile = 4.0f;
  constexpr float kTileOverlap = 0.02f;  // hides the hairline where tiles meet on fractional pixels
  OpenSheet(1600, 900, kHalfHeight, kSheetBackground);
  const Vec2 view{2.0f, kRoad + 3.5f};
  camera->transform().SetPosition(view);
  const Vec2 backdrop{2.0f * kHalfHeight * kWide, 2.0f * kHalfHeight};
  std::vector<Picture> packages = Packages();
  Picture edge = Piece("grassEdge");
  for (int t = 0; t < kTerrains; ++t) {
    std::string dir = "backgrounds/terrain" + std::to_string(t) + "/";
    Put(dir + "far.svg", view, backdrop, {0.5f, 0.5f}, 0);
    Put("backgrounds/clouds.svg", view, backdrop, {0.5f, 0.5f}, 1);
    Put(dir + "near.svg", view, backdrop, {0.5f, 0.5f}, 2);
    // Slots in turn through the theme's packages, so each shows up once somewhere across the terrain's pictures.
    bool sea = t == kSeaTerrain;
    for (int k = 0; k < 4; ++k) {
      const Picture& p = packages[t * kPackagesPerTerrain + (k * 3 + t) % kPackagesPerTerrain];
      float x = sea ? kSeaSlotStart + kSeaSlotStep * k : kSlotStart + kSlotStep * (k + 1);
      Put(p.file, {x, 0.0f}, {p.w, p.h}, {p.px, p.py}, 3);
    }
    if (sea) {
      Picture water = Piece("water"), front = Piece("waterFront"), shore = Piece("shore"), pier = Piece("pier");
      // The sea begins at the breakwater's face, the shore's right end.
      float seaMiddle = shore.w * (1.0f - shore.px) + water.w / 2.0f;
      Put(water.file, {seaMiddle, kSea}, {water.w, water.h}, {water.px, water.py}, 4);
      Put(shore.file, {0.0f, kRoad}, {shore.w, shore.h}, {shore.px, shore.py}, 5);
      Put(pier.file, {12.0f, kSea + 0.75f}, {pier.w, pier.h}, {pier.px, pier.py}, 6);
      Put(front.file, {seaMiddle, kSea}, {front.w, front.h}, {front.px, front.py}, 7);
    } else {
      std::string fill = "terrain/fill" + std::to_string(t) + ".svg";
      for (float x = view.x - backdrop.x / 2; x < view.x + backdrop.x / 2; x += kFillTile)
        for (float y = kRoad; y > view.y - kHalfHeight - kFillTile; y -= kFillTile)
          Put(fill, {x, y}, {kFillTile + kTileOverlap, kFillTile + kTileOverlap}, {0.0f, 1.0f}, 4);
      Color tint = Tint(Listing().at("grassTints")[t].get<std::string>());
      Put(edge.file, {view.x, kRoad}, {edge.w, edge.h}, {edge.px, edge.py}, 5, tint);
    }
    Shoot("scenery_terrain" + std::to_string(t) + ".png");
    Clear();
  }
}

}  // namespace
}  // namespace hh
