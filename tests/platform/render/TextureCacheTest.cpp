/*
 * Exercises the texture cache through the fixture's headless graphics, with small art files
 * written for each test. Vector art is rasterised at stepped sizes, and the tests watch the raster
 * counter, the resident pixel count and the texture pointers to tell a reused raster from a new
 * one. Others cover the placeholder for unreadable art, exact-size copies with their per-cell
 * coverage, and PNG art, which keeps its own size.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "RenderFixture.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh::test {
namespace {

const Color kMagenta = Color::Hex(0xff00ff);

class TextureCacheTest : public RenderFixture {
 protected:
  TextureCache& cache() { return graphics->textures(); }
  int TextureWidth(SDL_Texture* t) {
    int w = 0;
    // The width comes from the texture itself, so it shows the raster's real size and not the size
    // that was asked for.
    SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
    return w;
  }
};

TEST_F(TextureCacheTest, MissingOrBrokenArtDrawsAPlaceholderAndIsReportedOnce) {
  WriteArt("broken.svg", "this is not a picture");
  WriteArt("broken.png", "nor is this");
  for (const char* path : {"missing.svg", "broken.svg", "broken.png"}) {
    ::testing::internal::CaptureStderr();
    auto* r = rt.CreateObject(path)->AddComponent<SpriteRenderer>();
    r->sprite = {path, {4, 4}};
    // Two frames draw the same bad path, so a report made on every draw would give two lines and
    // fail the count below.
    Frame();
    Frame();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_TRUE(cache().IsPlaceholder(cache().Get(path, 64, 64)));

    // The checker: magenta and black cells across the sprite.
    int magenta = 0, black = 0;
    // The sprite is 4 units wide, so this takes eight samples, from -1.75 to 1.75, half a unit
    // apart. At least three must be magenta and three black, which a placeholder of one flat
    // colour could not meet.
    for (float x = -1.75f; x < 2.0f; x += 0.5f) {
      const Color c = At({x, 0.25f});
      magenta += Near(c, kMagenta);
      black += Near(c, Color::Black());
    }
    EXPECT_GT(magenta, 2) << path;
    EXPECT_GT(black, 2) << path;
    // Takes this sprite out of the scene so that the next path's samples see only its own
    // placeholder.
    rt.Destroy(&r->gameObject());
  }
}

TEST_F(TextureCacheTest, VectorSizesGoUpInSteps) {
  struct Case {
    int wanted;
    int step;
  };
  // Up to 256 the steps are multiples of 32, so 33 goes to 64 and 250 to 256. Above that they grow
  // by a ratio, 287 and then 322, and a huge request is held at 4096.
  const Case cases[] = {{1, 32}, {32, 32}, {33, 64}, {250, 256}, {256, 256}, {257, 287}, {300, 322}, {100000, 4096}};
  for (const Case& c : cases) EXPECT_EQ(TextureCache::StepSize(c.wanted), c.step) << c.wanted;
  for (int n = 1; n < 4096; n += 7) {
    const int s = TextureCache::StepSize(n);
    EXPECT_GE(s, n);
    EXPECT_EQ(TextureCache::StepSize(s), s) << "a step is its own step";
    // Bounds the waste: rounding up to 32 adds at most 31, and the larger steps add about an
    // eighth. For 257 the limit is max(288, 291) = 291, and its step of 287 fits.
    EXPECT_LE(s, std::max(n + 31, static_cast<int>(n * 1.13f) + 1)) << n;
  }
}

TEST_F(TextureCacheTest, SlowZoomReusesARasterUntilTheNextStep) {
  WriteSquare("red.svg", "#ff0000");
  SDL_Texture* first = cache().Get("red.svg", 300, 300);
  const int made = cache().rasterisations();
  // 287 is a step of its own, so 288 is the smallest size that needs the 322 raster and 322 the
  // largest it can serve. The first request, 300, already made that raster, hence the one pointer
  // throughout.
  for (int px = 288; px <= 322; ++px) EXPECT_EQ(cache().Get("red.svg", px, px), first) << px;
  EXPECT_EQ(cache().rasterisations(), made);
  EXPECT_GE(TextureWidth(first), 322) << "never drawn larger than its raster";
  EXPECT_NE(cache().Get("red.svg", 400, 400), first);
  EXPECT_EQ(cache().rasterisations(), made + 1);
}

TEST_F(TextureCacheTest, StretchedVectorArtIsRasterisedSharpOnBothSides) {
  WriteSquare("red.svg", "#ff0000");
  // A square picture drawn four times wider than tall is rasterised wide enough.
  SDL_Texture* t = cache().Get("red.svg", 512, 128);
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  EXPECT_GE(w, 512);
  EXPECT_GE(h, 128);
}

TEST_F(TextureCacheTest, KeepsAFewSizesAPictureAndStaysInItsBudget) {
  WriteSquare("red.svg", "#ff0000");
  WriteSquare("blue.svg", "#0000ff");
  // Eight sizes are asked for in rising order; 32, 64, 96 and 128 are dropped and 160 to 256 stay.
  for (int px = 32; px <= 256; px += 32) cache().Get("red.svg", px, px);
  // Only the four most recent sizes remain.
  EXPECT_EQ(cache().residentPixels(), size_t{160 * 160 + 192 * 192 + 224 * 224 + 256 * 256});

  // A new frame has to begin here: rasters used in the current frame are kept whatever the budget,
  // so the red ones could not be dropped otherwise.
  cache().BeginFrame();
  cache().SetBudgetPixels(300 * 300);
  SDL_Texture* blue = cache().Get("blue.svg", 256, 256);
  EXPECT_EQ(cache().residentPixels(), size_t{256 * 256}) << "older frames' rasters went first";
  EXPECT_EQ(cache().Get("blue.svg", 256, 256), blue);
  // Everything in use this frame stays even over the budget.
  cache().Get("red.svg", 256, 256);
  // Two rasters of 65536 pixels make 131072, over the budget of 90000, yet both were asked for
  // since BeginFrame.
  EXPECT_EQ(cache().residentPixels(), size_t{2 * 256 * 256});
}

TEST_F(TextureCacheTest, ExactSizesComeFromTheSteppedRasterInTheTargetsFormat) {
  WriteSquare("red.svg", "#ff0000");
  SDL_Texture* first = cache().GetExact("red.svg", 300, 200);
  int w = 0, h = 0;
  Uint32 format = 0;
  SDL_QueryTexture(first, &format, nullptr, &w, &h);
  EXPECT_EQ(w, 300);
  EXPECT_EQ(h, 200);
  EXPECT_EQ(format, SDL_PIXELFORMAT_ARGB8888) << "the headless target's own format";
  EXPECT_TRUE(cache().IsOpaque(first));
  // A layer that grows by a pixel a frame, inside one step, is never rasterised again.
  const int made = cache().rasterisations();
  // All these widths share the 322 step, so each exact copy is scaled from a raster that is
  // already there. The counter must stand still while the width follows px.
  for (int px = 288; px <= 322; ++px) {
    SDL_QueryTexture(cache().GetExact("red.svg", px, 200), nullptr, nullptr, &w, nullptr);
    EXPECT_EQ(w, px);
  }
  EXPECT_EQ(cache().rasterisations(), made);
  EXPECT_EQ(cache().GetExact("red.svg", 300, 200), cache().GetExact("red.svg", 300, 200));
}

TEST_F(TextureCacheTest, BigArtKnowsItsClearAndOpaqueCells) {
  // Opaque on the left half, half clear on the next quarter, clear on the last.
  WriteArt("left.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='256' height='256'>"
                       "<rect x='0' y='0' width='128' height='256' fill='#ff0000'/>"
                       "<rect x='128' y='0' width='64' height='256' fill='#ff0000' fill-opacity='0.5'/></svg>");
  // Drawn at twice its own size, the picture has eight columns of 64 pixels. The opaque half
  // covers columns 0 to 3, the half-clear quarter 4 and 5, and the empty quarter 6 and 7, so 0, 4
  // and 7 give one sample of each kind.
  SDL_Texture* t = cache().GetExact("left.svg", 512, 512);
  EXPECT_FALSE(cache().IsOpaque(t));
  EXPECT_NE(cache().SolidTwin(t), nullptr);
  const Coverage* c = cache().CoverageOf(t);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->columns, 8);
  for (int row = 0; row < c->rows; ++row) {
    EXPECT_EQ(c->At(0, row), Coverage::kOpaque);
    EXPECT_EQ(c->At(4, row), Coverage::kMixed);
    EXPECT_EQ(c->At(7, row), Coverage::kClear);
  }
  EXPECT_EQ(cache().CoverageOf(cache().GetExact("left.svg", 256, 256)), nullptr) << "small pictures are copied whole";
}

TEST_F(TextureCacheTest, RasterArtComesAtItsOwnSize) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xff00ff00);
  ASSERT_EQ(IMG_SavePNG(s, Temp("art/green.png").string().c_str()), 0);
  SDL_FreeSurface(s);
  SDL_Texture* small = cache().Get("green.png", 8, 8);
  // A PNG has one raster whatever size is wanted, so asking for 8 and for 800 must give the same
  // texture, 20 pixels wide like the file.
  EXPECT_EQ(cache().Get("green.png", 800, 800), small);
  EXPECT_EQ(TextureWidth(small), 20);
  int w = 0, h = 0;
  EXPECT_TRUE(cache().NaturalSize("green.png", &w, &h));
  EXPECT_EQ(w, 20);
  EXPECT_EQ(h, 10);
  EXPECT_FALSE(cache().NaturalSize("absent.png", &w, &h));
}

}  // namespace
}  // namespace hh::test
