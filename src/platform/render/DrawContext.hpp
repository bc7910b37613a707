#pragma once
// Engine layer only (included by the renderers' sources): carries SDL types.
#include <cmath>
#include <vector>

#include <SDL.h>

#include "platform/core/Color.hpp"
#include "platform/render/CameraView.hpp"
#include "platform/render/PictureCopier.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {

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
  // Upright pictures are rasterised at the size they are drawn and copied 1:1
  // on whole pixels: the software renderer then copies rows instead of
  // stretching every pixel, and clips them to the screen without a detour.
  bool pixelExact = false;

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

  // Copies src of the texture onto dst in the tint (see PictureCopier).
  void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, SDL_Color tint) const {
    PictureCopier::Copy(renderer, *textures, texture, src, dst, tint, static_cast<int>(view.width),
                        static_cast<int>(view.height));
  }

  // The pixel line at or before a position in pixels, where the renderer's own
  // placing of a stretched picture puts its corner; pieces that share an edge
  // end and start on the same line.
  static int PixelLine(float px) { return static_cast<int>(std::floor(px)); }

  static SDL_Color ToSdl(Color c) {
    auto channel = [](float v) {
      return static_cast<Uint8>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : static_cast<int>(v * 255.0f + 0.5f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
  }
};

}  // namespace hh
