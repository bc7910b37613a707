#include "platform/render/Graphics.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Runtime.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/TextureCache.hpp"
#include "platform/render/WorldRenderer.hpp"

namespace hh {

namespace {
constexpr Uint32 kSurfaceFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kSurfaceDepth = 32;
constexpr float kChannelMax = 255.0f;
// Vector art with its outlines wants smoothing when it is scaled or turned.
constexpr const char* kLinearFiltering = "1";

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// An OpenGL renderer whose driver draws on the CPU (Mesa's llvmpipe or softpipe).
bool RasterisesOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0)
    return false;
  constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string driver(reinterpret_cast<const char*>(name));
  return driver.find("llvmpipe") != std::string::npos || driver.find("softpipe") != std::string::npos ||
         driver.find("Software Rasterizer") != std::string::npos;
}
}  // namespace

Graphics::Graphics(const GraphicsOptions& options)
    : headless_(options.headless), width_(options.width), height_(options.height), title_(options.title) {
  if (width_ <= 0 || height_ <= 0) throw std::invalid_argument("graphics: the output size must be positive");
  if (!headless_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SdlError("video could not start"));
    videoInitialised_ = true;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, kLinearFiltering);
  textures_ = new TextureCache();
  try {
    CreateTarget();
  } catch (...) {
    DestroyTarget();
    delete textures_;
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw;
  }
  world_ = new WorldRenderer(*this);
}

Graphics::~Graphics() {
  delete world_;
  DestroyTarget();
  delete textures_;
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Graphics* Graphics::Find() { return Runtime::HasCurrent() ? Runtime::Current().GetModule<Graphics>() : nullptr; }

void Graphics::CreateTarget() {
  if (headless_) {
    CreateSurfaceTarget();
  } else {
    CreateWindowTarget();
  }
}

void Graphics::CreateWindowTarget() {
  const Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, windowFlags);
  if (!window_) throw std::runtime_error(SdlError("the window could not be made"));
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ && RasterisesOnCpu(renderer_) && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    // Without a GPU, OpenGL runs on Mesa's CPU rasteriser: measured on level 73
    // it takes 1.8 times the processor time of the software renderer's 1:1
    // copies and, on two cores, 1.24 times the wall time, with four times the
    // memory. SDL_RENDER_DRIVER still chooses a renderer explicitly.
    SDL_DestroyRenderer(renderer_);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    std::fprintf(stderr, "helihaul: no accelerated renderer (%s); drawing in software\n", SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) throw std::runtime_error(SdlError("no renderer could be made"));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // High-DPI windows have more pixels than points; everything draws in pixels.
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
    width_ = w;
    height_ = h;
  }
  ++generation_;
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  textures_->SetRenderer(renderer_, SDL_GetWindowPixelFormat(window_), software_);
}

void Graphics::CreateSurfaceTarget() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, kSurfaceDepth, kSurfaceFormat);
  if (!surface) throw std::runtime_error(SdlError("the off-screen surface could not be made"));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    throw std::runtime_error(SdlError("the software renderer could not be made"));
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // The new target exists before the old one goes, so its renderer never has
  // the old address and stale texture holders cannot mistake one for the other.
  textures_->SetRenderer(nullptr);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = surface;
  renderer_ = renderer;
  ++generation_;
  software_ = true;
  textures_->SetRenderer(renderer_, kSurfaceFormat, true);
}

void Graphics::DestroyTarget() {
  if (textures_) textures_->SetRenderer(nullptr);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  surface_ = nullptr;
  window_ = nullptr;
}

void Graphics::Resize(int width, int height) {
  if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
  width_ = width;
  height_ = height;
  // A window's renderer follows its output size by itself.
  if (headless_) CreateSurfaceTarget();
}

void Graphics::ToggleFullscreen() {
  if (!window_) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) Resize(w, h);
}

void Graphics::RequestScreenshot(const std::string& path) { screenshotPath_ = path; }

std::string Graphics::TakeScreenshotError() { return std::exchange(screenshotError_, std::string()); }

namespace {

// The PNG is made in memory and written in one go, so that a full disk or a
// short write is seen: the image library ignores a failing close, which on a
// full disk leaves an empty file behind a reported success.
Sint64 SizeOfBytes(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size()); }
Sint64 SeekNowhere(SDL_RWops* rw, Sint64, int) { return SizeOfBytes(rw); }
size_t ReadNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t AppendBytes(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  const auto* begin = static_cast<const uint8_t*>(data);
  bytes->insert(bytes->end(), begin, begin + size * count);
  return count;
}
int CloseBytes(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

bool EncodePng(SDL_Surface* shot, std::vector<uint8_t>& png) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->size = SizeOfBytes;
  rw->seek = SeekNowhere;
  rw->read = ReadNothing;
  rw->write = AppendBytes;
  rw->close = CloseBytes;
  rw->hidden.unknown.data1 = &png;
  return IMG_SavePNG_RW(shot, rw, 1) == 0 && !png.empty();
}

// Empty when written, else why not.
std::string WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return std::strerror(errno);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  const int code = errno;
  const bool closed = std::fclose(f) == 0;
  if (written && closed) return "";
  return std::strerror(written ? errno : code);
}

}  // namespace

bool Graphics::SaveScreenshotNow(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot write screenshot " + path + ": " + why;
    return false;
  };
  if (!renderer_) return fail("there is no renderer");
  // Read back as plain RGB: a screenshot is opaque whatever the target's alpha says.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) return fail(SdlError("no memory for it"));
  std::string why;
  std::vector<uint8_t> png;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0)
    why = SdlError("the frame could not be read");
  else if (!EncodePng(shot, png))
    why = SdlError("it could not be encoded");
  else
    why = WriteWhole(path, png);
  SDL_FreeSurface(shot);
  return why.empty() ? true : fail(why);
}

Color Graphics::ReadPixel(int x, int y) {
  Uint32 pixel = 0;
  SDL_Rect one{x, y, 1, 1};
  if (!renderer_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  if (SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel)) != 0) return Color::Clear();
  return {((pixel >> 16) & 0xff) / kChannelMax, ((pixel >> 8) & 0xff) / kChannelMax, (pixel & 0xff) / kChannelMax,
          ((pixel >> 24) & 0xff) / kChannelMax};
}

void Graphics::Render() {
  if (!renderer_) return;
  textures_->BeginFrame();
  const uint64_t frame = Runtime::HasCurrent() ? Runtime::Current().clock().frameCount : 0;
  // A screenshot shows exactly its frame, never a frozen world.
  if (frozen_.BeginFrame(renderer_, software_, frame, width_, height_, !screenshotPath_.empty())) return;
  DrawWorld();
}

void Graphics::DrawWorld() {
  if (!renderer_) return;
  Camera* camera = Camera::main();
  const SDL_Color bg = DrawContext::ToSdl(camera ? camera->backgroundColor : Color::Black());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // The frame is opaque whatever the background's alpha says.
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  world_->Draw();
}

void Graphics::Present() {
  if (!renderer_) return;
  if (!screenshotPath_.empty()) {
    std::string problem;
    if (!SaveScreenshotNow(screenshotPath_, &problem)) screenshotError_ = problem;
    screenshotPath_.clear();
  }
  if (headless_) {
    // Nothing to show; finishing the queued drawing keeps the surface readable.
    SDL_RenderFlush(renderer_);
  } else {
    SDL_RenderPresent(renderer_);
  }
}

}  // namespace hh
