/*
 * Checks the render output through the pixels it gives back: clearing, resizing, screenshots and
 * the lookup by runtime. RenderFixture makes the output headless, so pixels are read from its
 * target or from a saved picture.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "RenderFixture.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hh::test {
namespace {

using GraphicsTest = RenderFixture;

TEST_F(GraphicsTest, FrameClearsToTheMainCameraBackground) {
  camera->backgroundColor = Color::Hex(0x336699);
  Frame();
  EXPECT_TRUE(Near(graphics->ReadPixel(10, 10), Color::Hex(0x336699)));
  EXPECT_TRUE(Near(graphics->ReadPixel(kScreenW - 1, kScreenH - 1), Color::Hex(0x336699)));
}

TEST_F(GraphicsTest, RequestedScreenshotIsThatFrameAsPng) {
  WriteSquare("red.svg", "#ff0000");
  auto* sprite = rt.CreateObject("Red")->AddComponent<SpriteRenderer>();
  sprite->sprite = {"red.svg", {2.0f, 2.0f}};
  const std::string path = Temp("shot.png").string();
  // The next frame carries out the request, so it has to come before Frame.
  graphics->RequestScreenshot(path);
  Frame();

  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, kScreenW);
  EXPECT_EQ(shot->h, kScreenH);
  // Brings the loaded picture to one known 32-bit layout, whatever layout the PNG was loaded in.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  auto pixel = [&](int x, int y) {
    // Rows are pitch bytes apart, so the row step is taken in bytes before indexing by pixel.
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch)[x];
  };
  // Two units at 72 pixels each make a 144 pixel square in the middle, far from pixel (5, 5).
  EXPECT_EQ(pixel(kScreenW / 2, kScreenH / 2), 0xffff0000u);  // the sprite
  EXPECT_EQ(pixel(5, 5), 0xff000000u);                        // the background
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);

  // Only that frame: the request does not repeat.
  std::filesystem::remove(path);
  Frame();
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(GraphicsTest, ScreenshotToAnUnwritablePlaceSaysWhy) {
  Frame();
  std::string why;
  EXPECT_FALSE(graphics->SaveScreenshotNow(Temp("no/such/dir/shot.png").string(), &why));
  EXPECT_NE(why.find("shot.png"), std::string::npos) << why;
}

TEST_F(GraphicsTest, HeadlessResizeMakesANewTargetOfThatSize) {
  const unsigned before = graphics->targetGeneration();
  graphics->Resize(640, 480);
  EXPECT_EQ(graphics->width(), 640);
  EXPECT_EQ(graphics->height(), 480);
  // A higher generation tells that the old target was replaced.
  EXPECT_GT(graphics->targetGeneration(), before);
  camera->backgroundColor = Color::Hex(0x00ff00);
  Frame();
  EXPECT_TRUE(Near(graphics->ReadPixel(639, 479), Color::Hex(0x00ff00)));
  EXPECT_EQ(graphics->ReadPixel(640, 480), Color::Clear());  // outside reads as nothing
}

TEST_F(GraphicsTest, FindIsTheCurrentRuntimesGraphics) {
  EXPECT_EQ(Graphics::Find(), graphics);
  Runtime other;  // becomes current while it lives
  // The new runtime has no Graphics module, and the fixture's is not returned in its place.
  EXPECT_EQ(Graphics::Find(), nullptr);
}

}  // namespace
}  // namespace hh::test
