#pragma once
// Engine layer only (included by the renderers' sources): carries SDL types.
#include <cmath>
#include <vector>

#include <SDL.h>

#include "platform/core/Color.hpp"
#include "platform/render/CameraView.hpp"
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

  // Copies src of the texture onto dst in the tint, blending only where the
  // art or the tint lets what is below show through.
  void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, SDL_Color tint) const {
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const bool solid = tint.a == SDL_ALPHA_OPAQUE && textures && textures->IsOpaque(texture);
    if (solid) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, src, &dst);
    // The copy took its state with it; geometry drawn later in this picture carries its own.
    if (solid) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, SDL_ALPHA_OPAQUE, SDL_ALPHA_OPAQUE, SDL_ALPHA_OPAQUE);
    SDL_SetTextureAlphaMod(texture, SDL_ALPHA_OPAQUE);
  }

  // The pixel line nearest to a position in pixels: pieces that share an edge
  // end and start on the same line.
  static int PixelLine(float px) { return static_cast<int>(std::floor(px + 0.5f)); }

  static SDL_Color ToSdl(Color c) {
    auto channel = [](float v) {
      return static_cast<Uint8>(v <= 0.0f ? 0 : v >= 1.0f ? 255 : static_cast<int>(v * 255.0f + 0.5f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
  }
};

}  // namespace hh
