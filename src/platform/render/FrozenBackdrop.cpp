#include "platform/render/FrozenBackdrop.hpp"

#include <SDL.h>

namespace hh {

namespace {
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kDepth = 32;
}  // namespace

FrozenBackdrop::~FrozenBackdrop() { Release(); }

void FrozenBackdrop::Release() {
  if (picture_) SDL_DestroyTexture(picture_);
  if (readBack_) SDL_FreeSurface(readBack_);
  picture_ = nullptr;
  readBack_ = nullptr;
  valid_ = false;
}

bool FrozenBackdrop::BeginFrame(SDL_Renderer* renderer, bool software, uint64_t frame, int width, int height,
                                bool mustRefresh) {
  if (renderer != renderer_ || width != width_ || height != height_) {
    // Textures of another renderer went with it; only the pointer is left to compare.
    if (renderer != renderer_) picture_ = nullptr;
    Release();
    renderer_ = renderer;
    width_ = width;
    height_ = height;
  }
  software_ = software;
  frame_ = frame;
  met_ = false;
  captureDue_ = false;
  reusing_ = software_ && valid_ && !mustRefresh && frame_ > capturedFrame_ && frame_ - capturedFrame_ < kRefreshFrames;
  return reusing_;
}

bool FrozenBackdrop::AtFill(uint32_t rgba) {
  // Only the first full-screen fill of a frame counts; later ones lie on top of it.
  if (!software_ || met_) return false;
  if (!reusing_) {
    met_ = true;
    captureDue_ = true;
    return false;
  }
  if (!valid_ || rgba != fill_) {
    // Another panel's fill: what lies under it was left out, so the frame is drawn again.
    valid_ = false;
    return true;
  }
  met_ = true;
  SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
  return true;
}

void FrozenBackdrop::Capture(uint32_t rgba) {
  if (!captureDue_) return;
  captureDue_ = false;
  if (!readBack_) readBack_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, kDepth, kFormat);
  if (!picture_) picture_ = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, width_, height_);
  if (!readBack_ || !picture_) return;
  if (SDL_RenderReadPixels(renderer_, nullptr, kFormat, readBack_->pixels, readBack_->pitch) != 0) return;
  if (SDL_UpdateTexture(picture_, nullptr, readBack_->pixels, readBack_->pitch) != 0) return;
  fill_ = rgba;
  capturedFrame_ = frame_;
  valid_ = true;
}

bool FrozenBackdrop::EndFrame() {
  const bool complete = !reusing_ || met_;
  // No fill this frame: the panel is gone, and the next frame is drawn in full.
  if (!met_) valid_ = false;
  reusing_ = false;
  return complete;
}

}  // namespace hh
