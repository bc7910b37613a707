/*
 * Checks the catalogue of world pictures from its JSON file through to the drawn result. The plain
 * tests load the shipped catalogue and a series of broken ones, looking at entries, files and
 * error messages. The sheet tests load the default catalogue, lay its pictures out as sprites and
 * write preview images. In those, the camera's zoom must be set before the layout, which is fitted
 * to the visible area, and the layout must be done before the picture is taken.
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
#include "content/WorldArt.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {
namespace {

// The path is built from a source directory fixed at compile time, so the tests do not depend on
// the directory they are run from.
const std::filesystem::path kData = std::filesystem::path(HELIHAUL_SOURCE_DIR) / "data";

// Every kind of world object the levels use has its picture.
const char* const kExpected[] = {
    "load.largeCrate", "load.smallCrate", "load.barrel", "load.ram", "load.explosives", "load.coal",
    "load.heavy", "load.chest", "wall", "wall.piece0", "wall.piece1", "wall.piece2", "explosiveObstacle",
    "explosivePillar.left", "explosivePillar.right", "lift.platform", "lift.column", "lift2.platform",
    "drawbridge.half", "suspended.platform", "suspended.chain", "counterweight.basket", "counterweight.gate",
    "ledge", "electric.target", "electric.bridge", "heavy.cradle", "heavy.stopper", "goal.flag",
    "start.marker", "danger.sign", "effect.explosion", "effect.smoke", "effect.spark", "effect.rocket",
    "effect.bomb", "effect.bullet",
};

TEST(WorldArtTest, ShippedCatalogueNamesEveryObjectWithItsFile) {
  WorldArt art = WorldArt::Load(kData / "world" / "objects.json");
  // Checked in one direction only: a picture missing from the catalogue fails, while an extra one
  // is allowed but still has to pass the checks below.
  for (const char* name : kExpected) EXPECT_NE(art.Find(name), nullptr) << name;
  for (const WorldPicture& p : art.pictures()) {
    SCOPED_TRACE(p.name);
    EXPECT_TRUE(std::filesystem::is_regular_file(kData / "art" / p.file)) << p.file;
    // A pivot is a fraction of the picture's size, from 0 at the left or bottom edge to 1 at the
    // right or top.
    EXPECT_GE(p.pivot.x, 0.0f);
    EXPECT_LE(p.pivot.x, 1.0f);
    EXPECT_GE(p.pivot.y, 0.0f);
    EXPECT_LE(p.pivot.y, 1.0f);
  }
  EXPECT_EQ(art.Find("no such thing"), nullptr);
}

TEST(WorldArtTest, BrokenFilesNameTheFault) {
  // The process id keeps test runs going on at the same time from writing into each other's
  // directory.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("hh_world_art-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  struct Case {
    const char* what;
    const char* text;
    const char* mentions;
  };
  // Each text breaks one rule, and the last column is a word the message must hold besides the
  // file name. An entry without a file is expected to be reported by its own name, "a".
  const Case cases[] = {
      {"not json", "{pictures: [", "objects.json"},
      {"no list", R"({"things": []})", "pictures"},
      {"no file", R"({"pictures": [{"name": "a", "size": [1, 1], "pivot": [0.5, 0.5]}]})", "a:"},
      {"short size", R"({"pictures": [{"name": "a", "file": "x.svg", "size": [1], "pivot": [0, 0]}]})", "size"},
      {"empty size", R"({"pictures": [{"name": "a", "file": "x.svg", "size": [0, 1], "pivot": [0, 0]}]})",
       "positive"},
      {"twice", R"({"pictures": [{"name": "a", "file": "x.svg", "size": [1, 1], "pivot": [0, 0]},
                                 {"name": "a", "file": "y.svg", "size": [1, 1], "pivot": [0, 0]}]})",
       "twice"},
  };
  for (const Case& c : cases) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Load opens it. Opening it also empties the file of the previous case.
    std::ofstream(dir / "objects.json") << c.text;
    try {
      WorldArt::Load(dir / "objects.json");
      // This failure does not end the test, so the remaining cases still run and the directory is
      // removed.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::runtime_error& e) {
      std::string message = e.what();
      EXPECT_NE(message.find("objects.json"), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.mentions), std::string::npos) << c.what << ": " << message;
    }
  }
  EXPECT_THROW(WorldArt::Load(dir / "missing.json"), std::runtime_error);
  std::filesystem::remove_all(dir);
}

// --- preview sheet -------------------------------------------------------------

constexpr int kSheetW = 2400;
constexpr int kSheetH = 1350;
// At 1350 pixels for 32 units a unit is about 42 pixels, and the sheet is about 56.9 units wide.
constexpr float kSheetWorldH = 32.0f;  // the wall pictures are 18 high
constexpr float kGap = 0.5f;
const Color kSheetBackground = Color::Hex(0x9fd8f5);

class WorldSheetTest : public testing::PreviewSheet {
 protected:
  void SetUp() override {
    art = WorldArt::LoadDefault();
    // The camera takes half the visible height, so 16 here.
    OpenSheet(kSheetW, kSheetH, kSheetWorldH / 2.0f, kSheetBackground);
  }

  // Lays the pictures out in shelves from the top left, each at its world size.
  // Only the pictures whose names start with one of the prefixes, when given.
  void PlaceAll(const std::vector<std::string>& prefixes = {}) {
    // Read from the camera at the time of the call, so a test that changes the zoom has to do so
    // first.
    float width = camera->visibleWidth();
    float height = camera->visibleHeight();
    float left = -width / 2 + kGap;
    float x = left;
    float top = height / 2 - kGap;
    float shelf = 0.0f;
    for (const WorldPicture& p : art.pictures()) {
      bool wanted = prefixes.empty();
      // Searching backwards from position 0 can match only at the start of the name, which makes
      // this a prefix test.
      for (const std::string& prefix : prefixes) wanted = wanted || p.name.rfind(prefix, 0) == 0;
      if (!wanted) continue;
      // A picture that would cross the right margin starts a new shelf, placed below the tallest
      // picture of the one just filled.
      if (x + p.size.x > width / 2 - kGap) {
        x = left;
        top -= shelf + kGap;
        shelf = 0.0f;
      }
      Vec2 bottomLeft{x, top - p.size.y};
      GameObject* o = rt.CreateObject(p.name);
      // A sprite is positioned by its pivot, not its corner. A 2 by 4 picture with pivot (0.5, 0)
      // and its corner at (1, 3) needs its object at (2, 3).
      o->transform().SetPosition(bottomLeft + Vec2{p.pivot.x * p.size.x, p.pivot.y * p.size.y});
      auto* r = o->AddComponent<SpriteRenderer>();
      r->sprite = {p.file, p.size, p.pivot};
      x += p.size.x + kGap;
      shelf = std::max(shelf, p.size.y);
    }
    // The lower edge of the last shelf must still be above the bottom of the view, otherwise
    // pictures would be cut off unnoticed.
    EXPECT_GT(top - shelf, -height / 2) << "the sheet is too small for every picture";
  }

  WorldArt art;
};

TEST_F(WorldSheetTest, EveryPictureLoadsAndIsDrawnAtItsWorldSize) {
  ASSERT_FALSE(art.pictures().empty());
  PlaceAll();
  Shoot("world_objects.png");
  TextureCache& textures = graphics->textures();
  constexpr int kProbePixels = 64;
  constexpr float kShapeTolerance = 0.02f;
  for (size_t i = 0; i < art.pictures().size(); ++i) {
    const WorldPicture& p = art.pictures()[i];
    SCOPED_TRACE(p.name);
    // The cache can hand out a placeholder, so getting a texture does not prove that the file was
    // loaded.
    EXPECT_FALSE(textures.IsPlaceholder(textures.Get(p.file, kProbePixels, kProbePixels))) << p.file;
    // The canvas has the shape of the world size, so nothing is squashed.
    int w = 0, h = 0;
    // An assert, because the height is divided by on the next line and must not still be 0.
    ASSERT_TRUE(textures.NaturalSize(p.file, &w, &h));
    // The tolerance is 2% of the expected ratio, so wide and narrow pictures are judged alike:
    // 0.04 for a ratio of 2, 0.01 for 0.5.
    EXPECT_NEAR(static_cast<float>(w) / h, p.size.x / p.size.y, kShapeTolerance * p.size.x / p.size.y);
  }
}

// The small pictures up close, where their outlines and details can be judged.
TEST_F(WorldSheetTest, LoadsAndEffectsUpClose) {
  constexpr float kCloseWorldH = 9.0f;
  // Nine units over the same 1350 pixels give 150 pixels a unit. The view is then only 16 units
  // wide, enough for the two groups chosen by prefix but not meant for the tall walls.
  camera->orthographicSize = kCloseWorldH / 2.0f;
  PlaceAll({"load.", "effect."});
  Shoot("world_loads_and_effects.png");
}

}  // namespace
}  // namespace hh
