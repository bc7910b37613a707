#include "platform/render/SpriteRenderer.hpp"

#include <cmath>

#include "platform/core/Transform.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {

bool SpriteRenderer::Draw(DrawContext& context) {
  if (sprite.empty() || color.a <= 0.0f) return false;
  const Transform& t = transform();
  const Vec2 scale = t.lossyScale();
  const Vec2 size{std::fabs(sprite.size.x * scale.x), std::fabs(sprite.size.y * scale.y)};
  if (size.x <= 0.0f || size.y <= 0.0f) return false;
  const Vec2 position = t.position();
  // The pivot may lie anywhere in the picture, so the whole diagonal bounds it.
  if (!context.view.Overlaps(position, size.Length())) return false;

  const float ppu = context.view.pixelsPerUnit;
  const float w = size.x * ppu, h = size.y * ppu;
  SDL_Texture* texture = context.textures->Get(sprite.path, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
  if (!texture) return false;

  const bool mirrorX = flipX != (scale.x < 0.0f);
  const bool mirrorY = flipY != (scale.y < 0.0f);
  // A mirrored picture turns about the mirrored pivot. Screen rows run downwards.
  const float px = mirrorX ? 1.0f - sprite.pivot.x : sprite.pivot.x;
  const float py = mirrorY ? 1.0f - sprite.pivot.y : sprite.pivot.y;
  const SDL_FPoint centre{px * w, (1.0f - py) * h};
  const Vec2 anchor = context.view.WorldToScreen(position);
  const SDL_FRect dest{anchor.x - centre.x, anchor.y - centre.y, w, h};

  const SDL_Color c = DrawContext::ToSdl(color);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  // Our angles turn anticlockwise with y up; SDL's turn clockwise with y down.
  const double angle = -t.angle();
  if (angle == 0.0 && flip == 0) {
    SDL_RenderCopyF(context.renderer, texture, nullptr, &dest);
  } else {
    SDL_RenderCopyExF(context.renderer, texture, nullptr, &dest, angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }
  return true;
}

}  // namespace hh
