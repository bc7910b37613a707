#pragma once
// Engine layer only (included by the renderers' sources): carries SDL types.
#include <vector>

#include <SDL.h>

#include "platform/core/Color.hpp"
#include "platform/render/CameraView.hpp"

namespace hh {

class TextureCache;

// What a renderer needs to draw itself through one camera. The vertex and
// index buffers are shared scratch space, reused frame after frame.
struct DrawContext {
  SDL_Renderer* renderer = nullptr;
  TextureCache* textures = nullptr;
  CameraView view;
  std::vector<SDL_Vertex>* vertices = nullptr;
  std::vector<int>* indices = nullptr;

  static SDL_Color ToSdl(Color c) {
    auto channel = [](float v) {
      return static_cast<Uint8>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : static_cast<int>(v * 255.0f + 0.5f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
  }
};

}  // namespace hh
