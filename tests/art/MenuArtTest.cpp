#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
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

using Raster = hh::testing::SvgRaster;

// A picture of the menu and the canvas size the menu shows it at. `toEdges`
// marks pictures meant to run to their canvas edges (backdrops that fill the
// screen); every other one must sit inside its canvas with nothing cut off.
struct MenuPicture {
  const char* name;
  int width;
  int height;
  bool toEdges;
};

const std::vector<MenuPicture> kPictures = {
    {"sky", 64, 256, true},           {"cloud", 220, 110, false},        {"ground", 1280, 200, true},
    {"helicopter", 320, 180, false},  {"landscape", 2560, 720, true},    {"pad", 420, 120, false},
    {"hangar", 520, 360, false},      {"level_locked", 150, 170, false}, {"level_open", 150, 170, false},
    {"level_won", 150, 170, false},   {"padlock", 60, 70, false},        {"star_small", 40, 40, false},
    {"star_small_empty", 40, 40, false}, {"strip_back", 600, 220, false}, {"progress_badge", 320, 80, false},
    {"reward_day1", 200, 160, false}, {"reward_day2", 200, 160, false},  {"reward_day3", 200, 160, false},
    {"rate_stars", 400, 90, false},   {"consent", 140, 140, false},      {"ads_choice", 140, 140, false},
    {"more_gold", 220, 180, false},   {"video", 90, 90, false},          {"like", 90, 90, false},
    {"exit_door", 140, 140, false},   {"about", 220, 220, false},        {"other_game0", 180, 180, false},
    {"other_game1", 180, 180, false}, {"translation", 140, 140, false},  {"column_back", 360, 620, false},
    {"logo", 700, 220, false},
};

const MenuPicture& Named(const std::string& name) {
  return *std::find_if(kPictures.begin(), kPictures.end(), [&](const MenuPicture& p) { return name == p.name; });
}

std::string Path(const MenuPicture& p) { return std::string("menu/") + p.name + ".svg"; }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path MenuArtDir() { return std::filesystem::path(HELIHAUL_SOURCE_DIR) / "data" / "art" / "menu"; }

std::string ReadArt(const MenuPicture& p) { return ReadFile(MenuArtDir() / (std::string(p.name) + ".svg")); }

// The menu code places pictures by the sizes in the folder's README, so the
// files, the listing and the drawings have to agree.
TEST(MenuArt, EveryPictureHasTheSizeItsListingGives) {
  std::string readme = ReadFile(MenuArtDir() / "README.md");
  std::set<std::string> known;
  for (const MenuPicture& p : kPictures) {
    SCOPED_TRACE(p.name);
    known.insert(std::string(p.name) + ".svg");
    Raster r(ReadArt(p), 0, 0);
    ASSERT_TRUE(r.ok()) << IMG_GetError();
    EXPECT_EQ(r.width(), p.width);
    EXPECT_EQ(r.height(), p.height);
    std::string row = "| " + std::string(p.name) + ".svg | " + std::to_string(p.width) + " x " +
                      std::to_string(p.height) + " |";
    EXPECT_NE(readme.find(row), std::string::npos) << "README lacks " << row;
  }
  for (const auto& entry : std::filesystem::directory_iterator(MenuArtDir())) {
    if (entry.path().extension() != ".svg") continue;
    EXPECT_TRUE(known.count(entry.path().filename().string())) << entry.path().filename() << " is not listed";
  }
}

// Pixels on the outermost ring of the canvas that something is drawn on.
int EdgePixels(const Raster& r) {
  int drawn = 0;
  for (int x = 0; x < r.width(); ++x) drawn += (r.Alpha(x, 0) > 0) + (r.Alpha(x, r.height() - 1) > 0);
  for (int y = 1; y + 1 < r.height(); ++y) drawn += (r.Alpha(0, y) > 0) + (r.Alpha(r.width() - 1, y) > 0);
  return drawn;
}

TEST(MenuArt, NoPictureIsCutOffAtItsCanvasEdge) {
  for (const MenuPicture& p : kPictures) {
    if (p.toEdges) continue;
    SCOPED_TRACE(p.name);
    Raster r(ReadArt(p), 0, 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(EdgePixels(r), 0);
  }
  Raster cut("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'><circle cx='20' cy='38' r='8'/></svg>",
             0, 0);
  ASSERT_TRUE(cut.ok());
  EXPECT_GT(EdgePixels(cut), 0);
}

int Difference(const uint8_t* a, const uint8_t* b) {
  int worst = 0;
  for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int{a[c]} - int{b[c]}));
  return worst;
}

// Pixels of the stretched middle that differ from the first row or column of
// that middle: a 9-slice stretches these bands, so any detail in them smears.
int MiddleVariation(const Raster& r, int border) {
  constexpr int kTolerance = 3;
  int faults = 0;
  for (int y = 0; y < r.height(); ++y)
    for (int x = border; x < r.width() - border; ++x)
      faults += Difference(r.Pixel(x, y), r.Pixel(border, y)) > kTolerance;
  for (int x = 0; x < r.width(); ++x)
    for (int y = border; y < r.height() - border; ++y)
      faults += Difference(r.Pixel(x, y), r.Pixel(x, border)) > kTolerance;
  return faults;
}

TEST(MenuArt, BackPlatesStretchWithoutSmearingDetail) {
  struct Case {
    MenuPicture picture;
    int border;  // the slice border the README gives
  };
  for (const Case& c : {Case{Named("strip_back"), 64}, Case{Named("column_back"), 64}}) {
    SCOPED_TRACE(c.picture.name);
    Raster r(ReadArt(c.picture), 0, 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(MiddleVariation(r, c.border), 0);
  }
  Raster striped("<svg xmlns='http://www.w3.org/2000/svg' width='200' height='200'>"
                 "<rect x='10' y='10' width='180' height='180' rx='20' fill='#336699'/>"
                 "<rect x='98' y='10' width='4' height='180' fill='#ffffff'/></svg>",
                 0, 0);
  ASSERT_TRUE(striped.ok());
  EXPECT_GT(MiddleVariation(striped, 40), 0);
}

constexpr float kLandscapeSkyShare = 0.4f;  // rows from the top left for the sky picture behind

TEST(MenuArt, LandscapeLeavesTheSkyOpenAndCoversTheBottom) {
  const MenuPicture& land = Named("landscape");
  Raster r(ReadArt(land), 0, 0);
  ASSERT_TRUE(r.ok());
  int skyRows = static_cast<int>(r.height() * kLandscapeSkyShare);
  int drawnInSky = 0, clearAtBottom = 0;
  for (int x = 0; x < r.width(); ++x) {
    for (int y = 0; y < skyRows; ++y) drawnInSky += r.Alpha(x, y) > 0;
    clearAtBottom += r.Alpha(x, r.height() - 1) < 255;
  }
  EXPECT_EQ(drawnInSky, 0);
  EXPECT_EQ(clearAtBottom, 0);
}

// --- through the engine ----------------------------------------------------------------

constexpr int kScreenH = 720;
const Color kSheetBackground = Color::Hex(0x30343c);

// One world unit is one canvas unit of a 720-high screen, y up, the origin
// in the middle of the screen.
class MenuSheetTest : public testing::PreviewSheet {
 protected:
  void Open(int width, int height) { OpenSheet(width, height, height / 2.0f, kSheetBackground); }

  // A picture at its canvas size (times scale) with its centre at a point.
  GameObject* Put(const std::string& path, Vec2 centre, Vec2 size, int order) {
    GameObject* o = rt.CreateObject(path);
    o->transform().SetPosition(centre);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = {path, size, {0.5f, 0.5f}};
    r->sortingOrder = order;
    return o;
  }
  GameObject* Put(const MenuPicture& p, Vec2 centre, float scale, int order) {
    return Put(Path(p), centre, {p.width * scale, p.height * scale}, order);
  }
};

// Where the level number and the stars go on a level button face, from the
// face's centre, y up (the README gives them from its top left).
constexpr float kTileCentreX = 75.0f, kTileCentreY = 85.0f;
const std::vector<Vec2> kStarSlots = {{38.0f, 128.0f}, {75.0f, 122.0f}, {112.0f, 128.0f}};

// Pictures laid out in rows, left to right, each at its canvas size.
class Rows {
 public:
  Rows(float width, float top, float gap) : width_(width), left_(-width / 2.0f + gap), top_(top), gap_(gap) {}
  Vec2 Next(float w, float h) {
    if (left_ + w > width_ / 2.0f) {
      left_ = -width_ / 2.0f + gap_;
      top_ -= rowH_ + gap_;
      rowH_ = 0.0f;
    }
    Vec2 centre{left_ + w / 2.0f, top_ - h / 2.0f};
    left_ += w + gap_;
    rowH_ = std::max(rowH_, h);
    return centre;
  }

 private:
  float width_, left_, top_, gap_, rowH_ = 0.0f;
};

TEST_F(MenuSheetTest, EveryPictureOnOneSheet) {
  constexpr int kSheetW = 2600, kSheetH = 2200;
  constexpr float kGap = 24.0f;
  Open(kSheetW, kSheetH);
  // the landscape across the top, half size, then the rest in rows
  const MenuPicture& land = Named("landscape");
  float top = kSheetH / 2.0f - kGap;
  Put(land, {0.0f, top - land.height / 4.0f}, 0.5f, 0);
  Rows rows(kSheetW, top - land.height / 2.0f - kGap, kGap);
  for (const MenuPicture& p : kPictures) {
    if (&p == &land) continue;
    Put(p, rows.Next(p.width, p.height), 1.0f, 0);
  }
  // a piece of the level strip: open, won with one, two and three stars
  const MenuPicture& back = Named("strip_back");
  Vec2 strip = rows.Next(back.width + 2 * kGap, back.height);
  Put(back, strip, 1.0f, 0);
  const MenuPicture& star = Named("star_small");
  for (int i = 0; i < 3; ++i) {
    const MenuPicture& face = Named(i == 0 ? "level_open" : "level_won");
    Vec2 centre{strip.x + (i - 1) * (face.width + 20.0f), strip.y};
    Put(face, centre, 1.0f, 1);
    for (int k = 0; k < i + 1 && i > 0; ++k) {
      Vec2 slot{centre.x + kStarSlots[k].x - kTileCentreX, centre.y + kTileCentreY - kStarSlots[k].y};
      Put(star, slot, 1.0f, 2);
    }
  }
  Shoot("menu_art_sheet.png");
  TextureCache& textures = graphics->textures();
  for (const MenuPicture& p : kPictures) {
    SCOPED_TRACE(p.name);
    EXPECT_FALSE(textures.IsPlaceholder(textures.Get(Path(p), p.width, p.height)));
  }
}

// Where the pad stands on the landscape and the helicopter on the pad, in the
// pictures' own units from their top edges (the README gives the same figures).
constexpr float kPadGround = 640.0f;
constexpr float kPadStand = 34.0f;
constexpr float kHelicopterSkids = 161.0f;

// The menu as it could be laid out, at the screen shapes the game supports.
TEST_F(MenuSheetTest, TheMenuAtEveryScreenShape) {
  if (!std::getenv("HELIHAUL_SCREENSHOT_DIR")) GTEST_SKIP() << "only makes pictures to look at";
  for (int width : {960, 1280, 1560}) {
    SCOPED_TRACE(width);
    if (!graphics) {
      Open(width, kScreenH);
    } else {
      graphics->Resize(width, kScreenH);
    }
    std::vector<GameObject*> made;
    float half = kScreenH / 2.0f;
    made.push_back(Put("menu/sky.svg", {0.0f, 0.0f}, {static_cast<float>(width), static_cast<float>(kScreenH)}, 0));
    made.push_back(Put(Named("cloud"), {-width * 0.2f, half - 120.0f}, 1.0f, 1));
    made.push_back(Put(Named("cloud"), {width * 0.3f, half - 70.0f}, 0.7f, 1));
    made.push_back(Put(Named("landscape"), {0.0f, 0.0f}, 1.0f, 2));
    const MenuPicture& pad = Named("pad");
    float padTop = half - kPadGround + pad.height;
    made.push_back(Put(pad, {0.0f, padTop - pad.height / 2.0f}, 1.0f, 3));
    const MenuPicture& heli = Named("helicopter");
    float skids = padTop - kPadStand;
    made.push_back(Put(heli, {0.0f, skids + kHelicopterSkids - heli.height / 2.0f}, 1.0f, 4));
    const MenuPicture& column = Named("column_back");
    float columnX = -width / 2.0f + 40.0f + column.width / 2.0f;
    made.push_back(Put(column, {columnX, -30.0f}, 0.85f, 5));
    for (int i = 0; i < 4; ++i)
      made.push_back(Put("ui/button.svg", {columnX, 120.0f - i * 110.0f}, {240.0f, 96.0f}, 6));
    made.push_back(Put(Named("logo"), {width * 0.12f, half - 110.0f}, 0.75f, 7));
    Shoot("menu_composite_" + std::to_string(width) + ".png");
    for (GameObject* o : made) rt.Destroy(o);
    rt.Frame(1.0f / 60.0f);
  }
}

}  // namespace
}  // namespace hh
