#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

namespace hh::testing {

// A picture rasterised straight from its SVG text (0 x 0: its own size), so a
// test reads the art's own pixels rather than the cache's filtered texture.
class SvgRaster {
 public:
  SvgRaster(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (loaded) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~SvgRaster() { SDL_FreeSurface(surface_); }
  SvgRaster(const SvgRaster&) = delete;
  SvgRaster& operator=(const SvgRaster&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  const uint8_t* Pixel(int x, int y) const {
    return static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  }
  int Alpha(int x, int y) const { return Pixel(x, y)[3]; }

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace hh::testing
