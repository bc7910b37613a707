/*
 * Checks the shipped helicopter data in two ways. The plain tests load the model and palette files
 * from the source tree and check part counts, collider rings, points, default colours and the
 * errors for broken files. The sheet tests draw models as stacks of sprites in a grid, shoot a
 * picture, and check pixels and texture sizes. Both rely on the order of the models, since the
 * part counts, the default colours and the grid cells are looked up by model number.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/PreviewSheet.hpp"
#include "content/HelicopterModels.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextureCache.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {
namespace {

constexpr int kModelCount = 12;
constexpr int kMinPaletteColors = 18;
constexpr size_t kMaxColliderPoints = 12;
// Indexed by model number. The count grows by one with every third model, 3 + i / 3 in whole
// numbers: model 7 has 3 + 2 = 5 parts.
const int kPartCounts[kModelCount] = {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};

HelicopterModels LoadShipped() {
  std::filesystem::path data = std::filesystem::path(HELIHAUL_SOURCE_DIR) / "data" / "helicopters";
  return HelicopterModels::Load(data / "models.json", data / "palette.json");
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, zero when the three are in line. For (0,0), (1,0), (0,1) it is 1.
double Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Each segment must have its ends strictly on opposite sides of the other, which makes both
// products negative. Segments that merely touch or lie in one line give a zero and do not count as
// crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  return Cross(a, b, c) * Cross(a, b, d) < 0 && Cross(c, d, a) * Cross(c, d, b) < 0;
}

// No two edges that are not neighbours cross: the physics needs a simple ring.
bool IsSimple(const std::vector<Vec2>& ring) {
  size_t n = ring.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j) {
      // The last edge ends at point 0, where edge 0 starts, so these two are neighbours although
      // their numbers are far apart. In a ring of four this leaves the pairs 0-2 and 1-3.
      if (i == 0 && j == n - 1) continue;
      if (SegmentsCross(ring[i], ring[(i + 1) % n], ring[j], ring[(j + 1) % n])) return false;
    }
  return true;
}

bool InsidePicture(const HelicopterModel& m, Vec2 p) {
  // PivotAt gives the point as a fraction of the picture, so inside means 0 to 1 on both axes,
  // edges included.
  Vec2 f = m.PivotAt(p);
  return f.x >= 0 && f.x <= 1 && f.y >= 0 && f.y <= 1;
}

TEST(HelicopterModelsTest, EveryModelHasItsPartsFilesAndPoints) {
  HelicopterModels all = LoadShipped();
  ASSERT_EQ(all.models().size(), static_cast<size_t>(kModelCount));
  std::filesystem::path art = std::filesystem::path(HELIHAUL_SOURCE_DIR) / "data" / "art";
  for (int i = 0; i < kModelCount; ++i) {
    const HelicopterModel& m = all.models()[static_cast<size_t>(i)];
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.index, i);
    EXPECT_EQ(m.partCount(), kPartCounts[i]);
    std::vector<int> parts;
    for (const HelicopterLayer& layer : m.layers) {
      EXPECT_TRUE(std::filesystem::is_regular_file(art / layer.file)) << layer.file;
      if (layer.tinted) parts.push_back(layer.part);
    }
    std::sort(parts.begin(), parts.end());
    // After sorting, the numbers must read 0, 1, 2 and so on. A part used twice or left out breaks
    // this: 0, 0, 2 fails at position 1.
    for (int p = 0; p < static_cast<int>(parts.size()); ++p) EXPECT_EQ(parts[static_cast<size_t>(p)], p);
    EXPECT_TRUE(std::filesystem::is_regular_file(art / m.crash)) << m.crash;

    EXPECT_FALSE(m.rotors.empty());
    EXPECT_GE(m.collider.size(), 3u);
    EXPECT_LE(m.collider.size(), kMaxColliderPoints);
    EXPECT_TRUE(IsSimple(m.collider));
    std::vector<Vec2> points = m.collider;
    points.insert(points.end(), m.rotors.begin(), m.rotors.end());
    points.insert(points.end(), {m.hook, m.tailRotor});
    for (Vec2 p : points) EXPECT_TRUE(InsidePicture(m, p)) << p.x << ", " << p.y;
    EXPECT_LT(m.hook.y, 0.0f) << "the hook hangs under the body";
    EXPECT_GT(m.hookTrigger.x, 0.0f);
    EXPECT_GT(m.hookTrigger.y, 0.0f);
  }
}

TEST(HelicopterModelsTest, AbilitiesComeWithTheirSpawnPoints) {
  HelicopterModels all = LoadShipped();
  ASSERT_EQ(all.models().size(), static_cast<size_t>(kModelCount));
  struct Case {
    int model;
    const char* ability;
    size_t bombs, bullets, rockets, rotors;
  };
  const Case cases[] = {
      {0, "none", 0, 0, 0, 1},       {7, "lightning", 0, 1, 0, 1}, {8, "bombs", 1, 0, 0, 1},
      {9, "machineGun", 0, 1, 0, 1}, {10, "hook", 0, 0, 0, 2},     {11, "rockets", 0, 0, 2, 1},
  };
  for (const Case& c : cases) {
    const HelicopterModel& m = all.models()[static_cast<size_t>(c.model)];
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.ability, c.ability);
    // The spawn points are lower limits, so a model may carry more than its ability needs; the
    // rotor count below must match exactly.
    EXPECT_GE(m.bombs.size(), c.bombs);
    EXPECT_GE(m.bullets.size(), c.bullets);
    EXPECT_GE(m.rockets.size(), c.rockets);
    EXPECT_EQ(m.rotors.size(), c.rotors);
  }
}

TEST(HelicopterModelsTest, PaletteCoversTheDefaultColours) {
  HelicopterModels all = LoadShipped();
  EXPECT_GE(all.palette().size(), static_cast<size_t>(kMinPaletteColors));
  SerializationData::PartGrid grid = SerializationData::DefaultParts();
  for (int i = 0; i < kModelCount; ++i)
    for (int p = 0; p < kPartCounts[i]; ++p) {
      // Only the parts a model really has are looked up, so the rest of its row in the grid is not
      // checked.
      int number = grid[static_cast<size_t>(i)][static_cast<size_t>(p)];
      EXPECT_GE(number, 0);
      EXPECT_LT(number, static_cast<int>(all.palette().size())) << "model " << i << " part " << p;
    }
}

TEST(HelicopterModelsTest, BrokenFilesNameTheFault) {
  // The process number in the name keeps test runs going on at the same time out of each other's
  // files.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("hh_helicopter_models-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path data = std::filesystem::path(HELIHAUL_SOURCE_DIR) / "data" / "helicopters";
  struct Case {
    const char* what;
    const char* palette;
  };
  const Case cases[] = {
      {"not json", "{colors: ["},
      {"short hex", R"({"colors": [{"index": 0, "hex": "#fff"}]})"},
      {"not hex", R"({"colors": [{"index": 0, "hex": "#ggffff"}]})"},
      {"numbered out of order", R"({"colors": [{"index": 1, "hex": "#ffffff"}]})"},
  };
  for (const Case& c : cases) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(dir / "palette.json") << c.palette;
    try {
      // The model file is the shipped one, so a fault can only come from the palette just written.
      HelicopterModels::Load(data / "models.json", dir / "palette.json");
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::runtime_error& e) {
      // The message must name the file at fault; its other wording is left open.
      EXPECT_NE(std::string(e.what()).find("palette.json"), std::string::npos) << c.what << ": " << e.what();
    }
  }
  EXPECT_THROW(HelicopterModels::Load(dir / "missing.json", data / "palette.json"), std::runtime_error);
  std::filesystem::remove_all(dir);
}

// --- preview sheets --------------------------------------------------------

constexpr int kSheetW = 2400;
constexpr int kSheetH = 1350;
// The grid measures 4 x 4 = 16 by 3 x 3 = 9 units, the same shape as the 2400 by 1350 sheet.
// Change one and the other has to follow.
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr float kCellW = 4.0f;
constexpr float kCellH = 3.0f;
const Color kSheetBackground = Color::Hex(0x8ccdf0);

class HelicopterSheetTest : public testing::PreviewSheet {
 protected:
  void SetUp() override {
    all = HelicopterModels::LoadDefault();
    OpenSheet(kSheetW, kSheetH, kRows * kCellH / 2.0f, kSheetBackground);
  }

  // Centre of cell k, counted row by row from the top left, with the whole grid centred on the
  // origin. Cell 0 is at (-1.5 x 4, 1 x 3) = (-6, 3) and cell 11 at (6, -3).
  static Vec2 Cell(int k) {
    int col = k % kColumns;
    int row = k / kColumns;
    return {(col - (kColumns - 1) / 2.0f) * kCellW, ((kRows - 1) / 2.0f - row) * kCellH};
  }

  // Stacks the layers of a model at a point, parts tinted by palette numbers.
  void Place(const HelicopterModel& m, Vec2 at, const std::vector<int>& colours, bool crashed = false) {
    GameObject* root = rt.CreateObject(m.name);
    root->transform().SetPosition(at);
    std::vector<HelicopterLayer> layers = m.layers;
    // A wreck is one picture in place of all the layers. It is not tinted and its part is -1, so
    // colours is never indexed and may be empty.
    if (crashed) layers = {HelicopterLayer{m.crash, false, -1, ""}};
    int order = 0;
    for (const HelicopterLayer& layer : layers) {
      GameObject* o = rt.CreateObject(layer.file);
      o->transform().SetParent(&root->transform(), false);
      auto* r = o->AddComponent<SpriteRenderer>();
      r->sprite = {layer.file, m.size, m.pivot};
      // List order is drawing order: a later layer lies over an earlier one.
      r->sortingOrder = order++;
      // The colour is picked by the layer's part number, not by its place in the list, so colours
      // needs an entry for each tinted part.
      if (layer.tinted) r->color = all.PaletteColor(colours[static_cast<size_t>(layer.part)]);
    }
  }

  HelicopterModels all;
};

// Compares the channels one by one and leaves alpha out.
bool Near(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(HelicopterSheetTest, AllModelsInTheirDefaultColours) {
  ASSERT_EQ(all.models().size(), static_cast<size_t>(kModelCount));
  SerializationData::PartGrid grid = SerializationData::DefaultParts();
  for (int k = 0; k < kModelCount; ++k) {
    const auto& row = grid[static_cast<size_t>(k)];
    Place(all.models()[static_cast<size_t>(k)], Cell(k), std::vector<int>(row.begin(), row.end()));
  }
  Shoot("helicopters_default.png");
  TextureCache& textures = graphics->textures();
  for (const HelicopterModel& m : all.models()) {
    SCOPED_TRACE(m.name);
    // One canvas for every layer, of the model's shape, so that they stack.
    int w0 = 0, h0 = 0;
    // This has to stop the test on failure, because h0 would stay 0 and the next line divides by
    // it.
    ASSERT_TRUE(textures.NaturalSize(m.crash, &w0, &h0));
    EXPECT_NEAR(static_cast<float>(w0) / h0, m.size.x / m.size.y, 0.01f);
    for (const HelicopterLayer& layer : m.layers) {
      int w = 0, h = 0;
      EXPECT_TRUE(textures.NaturalSize(layer.file, &w, &h)) << layer.file;
      // The wreck picture sets the size that the layers are held to.
      EXPECT_EQ(w, w0) << layer.file;
      EXPECT_EQ(h, h0) << layer.file;
    }
    // Something is drawn at the centre of mass: the body, not the sky.
    EXPECT_FALSE(Near(PixelAt(Cell(m.index)), kSheetBackground, 0.05f));
  }
}

TEST_F(HelicopterSheetTest, FirstModelInOtherColoursAndTheWrecks) {
  const HelicopterModel& m = all.models()[0];
  // Each scheme gives palette numbers for the three parts of model 0, in part order.
  const std::vector<int> schemes[] = {{12, 17, 3}, {5, 14, 3}, {2, 4, 20}, {10, 18, 19}, {17, 8, 9}, {1, 16, 14}};
  constexpr int kSchemes = 6;
  // The six schemes fill cells 0 to 5, which leaves cells 6 to 11 for the wrecks of the models
  // with those numbers.
  for (int k = 0; k < kSchemes; ++k) Place(m, Cell(k), schemes[k]);
  // The rest of the sheet shows wrecks next to the living colours.
  for (int k = kSchemes; k < kColumns * kRows; ++k) Place(all.models()[static_cast<size_t>(k)], Cell(k), {}, true);
  Shoot("helicopters_rogue_colours.png");
  // A tinted body multiplies light grey: the red scheme reads red.
  Color body = PixelAt(Cell(0) + Vec2{0.0f, -0.1f});
  // Red must lead green by a clear margin, since untinted grey would have the two about equal.
  EXPECT_GT(body.r, body.g + 0.3f) << body.r << " " << body.g << " " << body.b;
}

TEST_F(HelicopterSheetTest, EveryWreck) {
  ASSERT_EQ(all.models().size(), static_cast<size_t>(kModelCount));
  for (int k = 0; k < kModelCount; ++k) Place(all.models()[static_cast<size_t>(k)], Cell(k), {}, true);
  Shoot("helicopters_wrecks.png");
  for (const HelicopterModel& m : all.models())
    EXPECT_FALSE(Near(PixelAt(Cell(m.index)), kSheetBackground, 0.05f)) << m.name;
}

}  // namespace
}  // namespace hh
