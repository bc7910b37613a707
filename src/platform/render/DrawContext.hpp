#pragma once
// Engine layer only (included by the renderers' sources): carries SDL types.
#include <vector>

#include <SDL.h>

#include "platform/core/Color.hpp"
#include "platform/render/CameraView.hpp"

namespace hh {

class TextureCache;

// Sprites in a row that share a picture go to SDL in one geometry call.
struct QuadBatch {
  SDL_Texture* texture = nullptr;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// What a renderer needs to draw itself through one camera. The vertex and
// index buffers are shared scratch space, reused frame after frame.
struct DrawContext {
  SDL_Renderer* renderer = nullptr;
  TextureCache* textures = nullptr;
  CameraView view;
  std::vector<SDL_Vertex>* vertices = nullptr;
  std::vector<int>* indices = nullptr;
  QuadBatch* quads = nullptr;
  // Sprites use pictures turned ahead on the CPU instead of the renderer's turning.
  bool turnOnCpu = false;

  // Queues a textured quad (corners in order around it) behind the ones before.
  void QueueQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    if (quads->texture != texture) Flush();
    quads->texture = texture;
    const int first = static_cast<int>(quads->vertices.size());
    quads->vertices.insert(quads->vertices.end(), corners, corners + 4);
    for (int k : {0, 1, 2, 0, 2, 3}) quads->indices.push_back(first + k);
  }
  // Draws the queued quads; anything drawn another way must call this first.
  void Flush() {
    if (!quads->indices.empty())
      SDL_RenderGeometry(renderer, quads->texture, quads->vertices.data(), static_cast<int>(quads->vertices.size()),
                         quads->indices.data(), static_cast<int>(quads->indices.size()));
    quads->vertices.clear();
    quads->indices.clear();
    quads->texture = nullptr;
  }

  static SDL_Color ToSdl(Color c) {
    auto channel = [](float v) {
      return static_cast<Uint8>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : static_cast<int>(v * 255.0f + 0.5f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
  }
};

}  // namespace hh
