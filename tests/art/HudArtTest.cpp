/*
 * Loads each control picture at its own size and compares that with the table, then draws them all
 * through the engine on sheets and samples pixels where overlays lie on a face. The fixture first
 * packs the table into rows and opens a sheet tall enough for them, so a test can start placing
 * pictures at once. Layout points grow downwards from the sheet's top left; placing a picture
 * turns them into world positions with y up.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/PreviewSheet.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {
namespace {

// Every control picture with the canvas size the level screen lays it out at.
// Overlays (the chevrons, the cool-down disc) share the face's canvas, so that
// they line up when laid over it at the same rectangle.
struct HudPicture {
  const char* name;
  int width;
  int height;
};

constexpr int kButton = 120;
constexpr int kIcon = 96;
constexpr int kStar = 96;

const std::vector<HudPicture> kPictures = {
    {"joystick_base", 240, 240}, {"joystick_knob", 80, 80},
    {"hook_idle", kButton, kButton}, {"hook_armed", kButton, kButton}, {"hook_loaded", kButton, kButton},
    {"speedup_base", kButton, kButton}, {"speedup_arrow1", kButton, kButton}, {"speedup_arrow2", kButton, kButton},
    {"icon_truck", kIcon, kIcon}, {"icon_ship", kIcon, kIcon}, {"icon_jeep", kIcon, kIcon},
    {"icon_ships", kIcon, kIcon}, {"icon_train", kIcon, kIcon}, {"icon_helicopter", kIcon, kIcon},
    {"camera_follow", kButton, kButton}, {"camera_free", kButton, kButton}, {"tip", kButton, kButton},
    {"pause", kButton, kButton}, {"tutorial", kButton, kButton},
    {"star", kStar, kStar}, {"star_slot", kStar, kStar}, {"clock_panel", 360, 110},
    {"progress_track", 600, 36}, {"marker", 64, 64},
    {"ability_lightning", kButton, kButton}, {"ability_bombs", kButton, kButton},
    {"ability_gun", kButton, kButton}, {"ability_rockets", kButton, kButton}, {"cooldown", kButton, kButton},
    {"tutorial_arrow", 120, 160}, {"tutorial_arrow_right", 160, 120}, {"slide_hint", 300, 220},
    {"tutorial_target", 240, 240}, {"road_barrier", 200, 160},
};

// Relative to the art folder: sprites and the texture cache take it as it is, while reading the
// file directly needs "art/" in front.
std::string Path(const HudPicture& p) { return std::string("hud/") + p.name + ".svg"; }

// The preview lays the pictures out in canvas units scaled down to world units.
constexpr float kUnitsPerCanvas = 0.01f;
constexpr float kGap = 0.3f;
constexpr float kRowWidth = 12.0f;
// With 0.01 world units to a canvas unit, this draws one canvas unit as one pixel.
constexpr int kPixelsPerUnit = 100;
const Color kSky = Color::Hex(0x8fd0f5);
const Color kDarkTerrain = Color::Hex(0x2d3a2a);

class HudArtTest : public testing::PreviewSheet {
 protected:
  void SetUp() override {
    float x = kGap, y = kGap, rowHeight = 0.0f;
    for (const HudPicture& p : kPictures) {
      Vec2 size{p.width * kUnitsPerCanvas, p.height * kUnitsPerCanvas};
      // The first seven pictures bring x to 11.6; the eighth, 1.2 wide, would end at 12.8, so it
      // starts a new row at x 0.3, y 0.3 + 2.4 + 0.3 = 3.0.
      if (x + size.x > kRowWidth) {
        x = kGap;
        y += rowHeight + kGap;
        rowHeight = 0.0f;
      }
      places_.push_back({x, y});
      x += size.x + kGap;
      rowHeight = std::max(rowHeight, size.y);
    }
    // y moves on only at a wrap, so the last row's height is still to be added.
    sheetHeight_ = y + rowHeight + kGap;
    OpenSheet(static_cast<int>(kRowWidth * kPixelsPerUnit), static_cast<int>(sheetHeight_ * kPixelsPerUnit),
              sheetHeight_ / 2.0f, kSky);
    // Centres the view so that the sheet covers x from 0 to 12 and y from 0 down to -sheetHeight_.
    camera->transform().SetPosition({kRowWidth / 2.0f, -sheetHeight_ / 2.0f});
  }

  void Put(const HudPicture& p, Vec2 topLeft, int order) {
    Vec2 size{p.width * kUnitsPerCanvas, p.height * kUnitsPerCanvas};
    GameObject* o = rt.CreateObject(p.name);
    // The pivot is the bottom left corner, hence the extra height: a 1.2 high button at layout y
    // 0.3 sits at -1.5 and reaches up to -0.3.
    o->transform().SetPosition({topLeft.x, -topLeft.y - size.y});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = {Path(p), size, {0.0f, 0.0f}};
    r->sortingOrder = order;
  }

  // Runs parallel to kPictures: entry i is the top left corner of picture i.
  std::vector<Vec2> places_;
  float sheetHeight_ = 0.0f;
};

TEST_F(HudArtTest, EveryPictureHasItsCanvasAndDrawsOverSkyAndTerrain) {
  for (size_t i = 0; i < kPictures.size(); ++i) {
    const HudPicture& p = kPictures[i];
    SCOPED_TRACE(p.name);
    std::ifstream in(Resources::Path("art/" + Path(p)), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string svg = text.str();
    // The stream reads svg's buffer in place, so the string must outlive it. An unreadable file
    // leaves the string empty, which gives no stream and fails the assertion below.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // Zero for both sizes asks for the document's own size; the call leaves the stream open, so it
    // is closed separately.
    SDL_Surface* natural = rw ? IMG_LoadSizedSVG_RW(rw, 0, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    ASSERT_NE(natural, nullptr) << IMG_GetError();
    EXPECT_EQ(natural->w, p.width);
    EXPECT_EQ(natural->h, p.height);
    SDL_FreeSurface(natural);
    Put(p, places_[i], 0);
  }
  Shoot("hud_sheet_sky.png");
  // The sprites stay in the scene, so the second shot needs only a new background.
  camera->backgroundColor = kDarkTerrain;
  Shoot("hud_sheet_terrain.png");
  TextureCache& textures = graphics->textures();
  for (const HudPicture& p : kPictures) {
    SCOPED_TRACE(p.name);
    EXPECT_FALSE(textures.IsPlaceholder(textures.Get(Path(p), p.width, p.height)));
  }
}

// The speed-up button in top gear and a button under its cool-down: the
// overlays must land on the face they belong to.
TEST_F(HudArtTest, OverlaysLineUpWithTheirFace) {
  const HudPicture face{"speedup_base", kButton, kButton};
  const HudPicture arrows[] = {{"speedup_arrow1", kButton, kButton}, {"speedup_arrow2", kButton, kButton}};
  const HudPicture gun{"ability_gun", kButton, kButton};
  const HudPicture dim{"cooldown", kButton, kButton};
  // Faces are 1.2 wide, so these two span x 0.3 to 1.5 and 2.3 to 3.5 and never touch.
  Vec2 left{kGap, kGap}, right{kGap + 2.0f, kGap};
  Put(face, left, 0);
  Put(arrows[0], left, 1);
  Put(arrows[1], left, 2);
  Put(gun, right, 0);
  Put(dim, right, 1);
  Shoot("hud_overlays.png");
  // Past the face's rim, the cool-down disc must leave the sky alone.
  float side = kButton * kUnitsPerCanvas;
  // Two canvas units in from the face's top left corner, where a round disc does not reach.
  Color corner = PixelAt({right.x + 0.02f, -right.y - 0.02f});
  EXPECT_NEAR(corner.r, kSky.r, 0.02f);
  // Its middle is darker than the face alone would be.
  Color middle = PixelAt({right.x + side * 0.2f, -right.y - side * 0.5f});
  // The channels sum to 3 for white, so this asks for an average below 0.4.
  EXPECT_LT(middle.r + middle.g + middle.b, 1.2f);
}

}  // namespace
}  // namespace hh
