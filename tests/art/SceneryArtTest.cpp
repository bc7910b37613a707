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
    // The base line is the road, 3.8 under the pivot; a little of the picture
    // may run under it (a package's ground ends there in a short fade).
    float under = p.py * p.h - kRoadBelowPivot;
    EXPECT_GE(under, 0.0f);
    EXPECT_LE(under, 0.7f);
  }
  for (int t = 0; t < kTerrains; ++t)
    for (int k = 0; k < kPackagesPerTerrain; ++k) EXPECT_TRUE(seen.count({t, k})) << t << "," << k;
}

// A document whose shape differs from its listed size is drawn stretched.
TEST(SceneryListing, EveryDocumentHasTheShapeOfItsListedSize) {
  for (const Picture& p : Packages()) {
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

// Ten columns a terrain, packages on a shared road line.
TEST_F(ScenerySheetTest, EveryPictureLoadsAndDraws) {
  constexpr float kCell = 10.5f;
  constexpr float kRow = 10.0f;
  constexpr float kSheetW = kPackagesPerTerrain * kCell;
  constexpr float kSheetH = kTerrains * kRow;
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
  Shoot("scenery_sheet.png");
  TextureCache& textures = graphics->textures();
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EXPECT_FALSE(textures.IsPlaceholder(textures.Get(file, 64, 64)));
  }
}

// Each terrain as a level would show it: backdrops, a row of packages behind
// the road and, on ground terrains, the ground fill.
// Only makes pictures to look at.
TEST_F(ScenerySheetTest, EachTerrainInALevel) {
  if (!std::getenv("HELIHAUL_SCREENSHOT_DIR")) GTEST_SKIP() << "only makes pictures to look at";
  constexpr float kHalfHeight = 6.0f;
  constexpr float kWide = 16.0f / 9.0f;
  constexpr float kRoad = -3.8f;
  constexpr float kSlotStart = -20.0f, kSlotStep = 10.0f;
  constexpr float kSeaSlotStart = -25.0f, kSeaSlotStep = 30.0f;
  constexpr float kFillTile = 4.0f;
  constexpr float kTileOverlap = 0.02f;  // hides the hairline where tiles meet on fractional pixels
  OpenSheet(1600, 900, kHalfHeight, kSheetBackground);
  const Vec2 view{2.0f, kRoad + 3.5f};
  camera->transform().SetPosition(view);
  const Vec2 backdrop{2.0f * kHalfHeight * kWide, 2.0f * kHalfHeight};
  std::vector<Picture> packages = Packages();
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
    if (!sea) {
      std::string fill = "terrain/fill" + std::to_string(t) + ".svg";
      for (float x = view.x - backdrop.x / 2; x < view.x + backdrop.x / 2; x += kFillTile)
        for (float y = kRoad; y > view.y - kHalfHeight - kFillTile; y -= kFillTile)
          Put(fill, {x, y}, {kFillTile + kTileOverlap, kFillTile + kTileOverlap}, {0.0f, 1.0f}, 4);
    }
    Shoot("scenery_terrain" + std::to_string(t) + ".png");
    Clear();
  }
}

}  // namespace
}  // namespace hh
