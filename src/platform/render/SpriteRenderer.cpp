#include "platform/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {

namespace {
constexpr float kFullTurn = 360.0f;
constexpr float kDegreesPerTurnStep = kFullTurn / TextureCache::kTurnSteps;
// An upright picture covering more than this many screens is not rasterised at its drawn size.
constexpr float kHugeScreens = 3.0f;

// Corners top left, top right, bottom right, bottom left with the texture
// upright: the software renderer copies such a quad as a rectangle, fast.
void QueueUpright(DrawContext& context, SDL_Texture* texture, Vec2 centre, Vec2 half, SDL_Color tint) {
  const SDL_Vertex quad[4] = {{{centre.x - half.x, centre.y - half.y}, tint, {0, 0}},
                              {{centre.x + half.x, centre.y - half.y}, tint, {1, 0}},
                              {{centre.x + half.x, centre.y + half.y}, tint, {1, 1}},
                              {{centre.x - half.x, centre.y + half.y}, tint, {0, 1}}};
  context.QueueQuad(texture, quad);
}
// Stretches the part of the picture (drawn at corner, size on screen) that is
// on the screen onto it: a stretched copy that crosses the screen's edge
// costs the software renderer a temporary surface of its whole size.
void CopyVisible(DrawContext& context, SDL_Texture* texture, Vec2 corner, Vec2 size, SDL_Color tint) {
  int textureW = 0, textureH = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
  const int x0 = std::max(0, DrawContext::PixelLine(corner.x));
  const int y0 = std::max(0, DrawContext::PixelLine(corner.y));
  const int x1 = std::min(static_cast<int>(context.view.width), DrawContext::PixelLine(corner.x + size.x));
  const int y1 = std::min(static_cast<int>(context.view.height), DrawContext::PixelLine(corner.y + size.y));
  if (x1 <= x0 || y1 <= y0) return;
  auto texel = [](float screen, float from, float length, int texels) {
    return std::clamp(static_cast<int>(std::lround((screen - from) / length * texels)), 0, texels);
  };
  const int u0 = texel(x0, corner.x, size.x, textureW), u1 = texel(x1, corner.x, size.x, textureW);
  const int v0 = texel(y0, corner.y, size.y, textureH), v1 = texel(y1, corner.y, size.y, textureH);
  const SDL_Rect src{u0, v0, std::max(1, u1 - u0), std::max(1, v1 - v0)};
  context.Copy(texture, &src, {x0, y0, x1 - x0, y1 - y0}, tint);
}
}  // namespace

bool SpriteRenderer::Draw(DrawContext& context) {
  if (sprite.empty() || color.a <= 0.0f) return false;
  const Transform& t = transform();
  // Flipping mirrors the picture about its pivot, as a negative scale does.
  const Vec2 scale = Vec2::Scale(t.lossyScale(), {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
  const Vec2 extent = Vec2::Scale(sprite.size, scale);  // signed: negative when mirrored
  const Vec2 size{std::fabs(extent.x), std::fabs(extent.y)};
  if (size.x <= 0.0f || size.y <= 0.0f) return false;
  const Vec2 position = t.position();
  // The pivot may lie anywhere in the picture, so the whole diagonal bounds it.
  if (!context.view.Overlaps(position, size.Length())) return false;

  const float ppu = context.view.pixelsPerUnit;
  const Vec2 pixels = size * ppu;
  const float degrees = t.angle();
  const float radians = degrees * Mathf::kDeg2Rad;
  const float c = std::cos(radians), s = std::sin(radians);
  auto toScreen = [&](float x, float y) {
    return context.view.WorldToScreen({position.x + c * x - s * y, position.y + s * x + c * y});
  };
  const SDL_Color tint = DrawContext::ToSdl(color);
  // The picture's middle, from the pivot, mirrored where the extent is negative.
  const Vec2 centre = toScreen((0.5f - sprite.pivot.x) * extent.x, (0.5f - sprite.pivot.y) * extent.y);

  const bool mirrorX = extent.x < 0.0f, mirrorY = extent.y < 0.0f;
  const float turn = Mathf::Repeat(degrees, kFullTurn);
  const int step = static_cast<int>(std::lround(turn / kDegreesPerTurnStep)) % TextureCache::kTurnSteps;
  const bool upright = context.turnOnCpu ? step == 0 : turn == 0.0f;
  const float screenPixels = context.view.width * context.view.height;
  if (upright && !mirrorX && !mirrorY && context.pixelExact && pixels.x * pixels.y > kHugeScreens * screenPixels) {
    // Far bigger than the screen (a backdrop seen up close): an exact raster
    // would hold many screens of pixels nobody sees; the stepped one is
    // stretched instead, only over the part on the screen.
    SDL_Texture* texture = context.textures->Get(sprite.path, static_cast<int>(std::ceil(pixels.x)),
                                                 static_cast<int>(std::ceil(pixels.y)));
    if (!texture) return false;
    context.Flush();
    CopyVisible(context, texture, centre - pixels * 0.5f, pixels, tint);
    return true;
  }
  if (upright && !mirrorX && !mirrorY && context.pixelExact) {
    const int w = std::max(1, static_cast<int>(std::lround(pixels.x)));
    const int h = std::max(1, static_cast<int>(std::lround(pixels.y)));
    SDL_Texture* texture = context.textures->GetExact(sprite.path, w, h);
    if (!texture) return false;
    const SDL_Rect dest{DrawContext::PixelLine(centre.x - pixels.x * 0.5f), DrawContext::PixelLine(centre.y - pixels.y * 0.5f),
                        w, h};
    context.Flush();
    context.Copy(texture, nullptr, dest, tint);
    return true;
  }
  if (upright && !mirrorX && !mirrorY) {
    SDL_Texture* texture = context.textures->Get(sprite.path, static_cast<int>(std::ceil(pixels.x)),
                                                 static_cast<int>(std::ceil(pixels.y)));
    if (!texture) return false;
    QueueUpright(context, texture, centre, pixels * 0.5f, tint);
    return true;
  }
  if (context.turnOnCpu) {
    const TextureCache::Turned turned =
        context.textures->GetTurned(sprite.path, pixels.x, pixels.y, step, mirrorX, mirrorY, context.pixelExact);
    if (!turned.texture) return false;
    if (context.pixelExact && !context.textures->IsPlaceholder(turned.texture)) {
      const SDL_Rect dest{DrawContext::PixelLine(centre.x - turned.width * 0.5f),
                          DrawContext::PixelLine(centre.y - turned.height * 0.5f), turned.width, turned.height};
      context.Flush();
      context.Copy(turned.texture, nullptr, dest, tint);
      return true;
    }
    const float k = pixels.x / static_cast<float>(turned.uprightWidth);
    const Vec2 half = Vec2{static_cast<float>(turned.width), static_cast<float>(turned.height)} * (0.5f * k);
    QueueUpright(context, turned.texture, centre, half, tint);
    return true;
  }
  SDL_Texture* texture = context.textures->Get(sprite.path, static_cast<int>(std::ceil(pixels.x)),
                                               static_cast<int>(std::ceil(pixels.y)));
  if (!texture) return false;
  // Mirrored, the picture turns about the mirrored pivot; screen rows run down.
  const float px = mirrorX ? 1.0f - sprite.pivot.x : sprite.pivot.x;
  const float py = mirrorY ? 1.0f - sprite.pivot.y : sprite.pivot.y;
  const SDL_FPoint pivot{px * pixels.x, (1.0f - py) * pixels.y};
  const Vec2 anchor = context.view.WorldToScreen(position);
  const SDL_FRect dest{anchor.x - pivot.x, anchor.y - pivot.y, pixels.x, pixels.y};
  const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  context.Flush();
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  // Our angles turn anticlockwise with y up; SDL's turn clockwise with y down.
  SDL_RenderCopyExF(context.renderer, texture, nullptr, &dest, -degrees, &pivot, static_cast<SDL_RendererFlip>(flip));
  // The tint was taken with the copy; quads of this picture carry their own.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

}  // namespace hh
