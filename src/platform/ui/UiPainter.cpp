#include "UiPainter.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/render/FrozenBackdrop.hpp"
#include "platform/render/PictureCopier.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {

namespace {
constexpr size_t kVertexReserve = 4096;
constexpr size_t kClipReserve = 8;
constexpr float kChannelMax = 255.0f;
constexpr Uint8 kOpaque = 255;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * kChannelMax)); }

// The pixel line nearest to a position in pixels.
int PixelLine(float px) { return static_cast<int>(std::floor(px + 0.5f)); }

// The texels between two texture coordinates (0..1 of `size`), at least one:
// a piece whose art has no length, the middle of a frame whose corners meet,
// stretches the line where they meet rather than leaving a gap.
void TexelSpan(float from, float to, int size, int& start, int& length) {
  int a = static_cast<int>(std::lround(from * static_cast<float>(size)));
  int b = static_cast<int>(std::lround(to * static_cast<float>(size)));
  if (b <= a) {
    a = std::clamp(a, 0, std::max(size - 1, 0));
    b = a + 1;
  }
  start = a;
  length = b - a;
}
}  // namespace

UiPainter::UiPainter() {
  vertices_.reserve(kVertexReserve);
  clips_.reserve(kClipReserve);
}

UiPainter::~UiPainter() = default;

void UiPainter::Begin(SDL_Renderer* renderer, unsigned generation, TextureCache& textures,
                      const ScreenMetrics& metrics, FontLibrary& fonts, FrozenBackdrop* frozen) {
  renderer_ = renderer;
  frozen_ = frozen;
  generation_ = generation;
  textures_ = &textures;
  metrics_ = metrics;
  fonts_ = &fonts;
  clips_.clear();
  ApplyClip();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_GetRendererOutputSize(renderer_, &targetW_, &targetH_);
  SDL_RendererInfo info;
  pixelExact_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void UiPainter::End() {
  clips_.clear();
  frozen_ = nullptr;
  if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
  renderer_ = nullptr;
  textures_ = nullptr;
}

SDL_Texture* UiPainter::SpriteTexture(const Sprite& sprite, Vec2 canvasSize) {
  if (!textures_) return nullptr;
  const float s = metrics_.scaleFactor();
  const int w = std::max(1, static_cast<int>(std::lround(canvasSize.x * s)));
  const int h = std::max(1, static_cast<int>(std::lround(canvasSize.y * s)));
  // In software, at the very size it covers, so that the copy is 1:1.
  return pixelExact_ ? textures_->GetExact(sprite.path, w, h) : textures_->Get(sprite.path, w, h);
}

void UiPainter::Draw(const std::vector<UiVertex>& triangles, SDL_Texture* texture) {
  if (triangles.empty() || !renderer_) return;
  vertices_.clear();
  for (const UiVertex& v : triangles) {
    Vec2 p = metrics_.CanvasToPixels(v.position);
    SDL_Vertex out;
    out.position = {p.x, p.y};
    out.color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
    // Pictures are stored top row first.
    out.tex_coord = {v.uv.x, 1.0f - v.uv.y};
    vertices_.push_back(out);
  }
  const bool seeThrough = std::any_of(vertices_.begin(), vertices_.end(),
                                      [](const SDL_Vertex& v) { return v.color.a != SDL_ALPHA_OPAQUE; });
  const bool begun = textures_ && PictureCopier::BeginSeeThrough(*textures_, texture, seeThrough);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  PictureCopier::EndSeeThrough(texture, begun);
}

void UiPainter::DrawUpright(const ImageMesh::Quad& q, const Affine2& toCanvas, SDL_Texture* texture, int textureW,
                            int textureH, SDL_Color tint) {
  // Each edge goes to its nearest pixel line by itself, so pieces that share an
  // edge (and hold the same number for it) end and start on the same line. A
  // fractional rectangle would have its corner and its size cut down separately
  // by the software renderer, leaving a pixel's gap between neighbours now and then.
  const Vec2 a = metrics_.CanvasToPixels(toCanvas.Apply(q.min));
  const Vec2 b = metrics_.CanvasToPixels(toCanvas.Apply(q.max));
  const int xa = PixelLine(a.x), xb = PixelLine(b.x), ya = PixelLine(a.y), yb = PixelLine(b.y);
  const SDL_Rect dst{std::min(xa, xb), std::min(ya, yb), std::abs(xb - xa), std::abs(yb - ya)};
  // Under half a pixel: the pieces either side meet over it.
  if (dst.w == 0 || dst.h == 0) return;
  if (!texture) {
    const bool wholeTarget = clips_.empty() && dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= targetW_ &&
                             dst.y + dst.h >= targetH_ && tint.a > 0;
    if (wholeTarget && frozen_) {
      const uint32_t rgba = (uint32_t{tint.r} << 24) | (uint32_t{tint.g} << 16) | (uint32_t{tint.b} << 8) | tint.a;
      if (frozen_->AtFill(rgba)) {
        // The frozen picture holds this fill and all below it; what follows is drawn again.
        ApplyClip();
        return;
      }
      SDL_RenderFillRect(renderer_, &dst);
      frozen_->Capture(rgba);
      return;
    }
    SDL_RenderFillRect(renderer_, &dst);
    return;
  }
  SDL_Rect src;
  TexelSpan(q.uvMin.x, q.uvMax.x, textureW, src.x, src.w);
  // Texture rows run down while v runs up.
  TexelSpan(1.0f - q.uvMax.y, 1.0f - q.uvMin.y, textureH, src.y, src.h);
  // Pixel y runs down, so an element that is not mirrored maps its bottom (min) below its top.
  const int flip = (toCanvas.a < 0.0f ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                   (toCanvas.d < 0.0f ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  if (flip == SDL_FLIP_NONE) {
    PictureCopier::Copy(renderer_, *textures_, texture, &src, dst, tint, targetW_, targetH_);
  } else {
    const bool begun = PictureCopier::BeginSeeThrough(*textures_, texture, tint.a != kOpaque);
    SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    PictureCopier::EndSeeThrough(texture, begun);
  }
}

void UiPainter::DrawQuads(ImageMesh& mesh, const Affine2& toCanvas, Color color, SDL_Texture* texture) {
  if (!renderer_ || mesh.quads().empty()) return;
  // Mirrored elements stay upright too: drawn as triangles, the software
  // renderer would turn them back into fractional rectangles by itself.
  if (!toCanvas.IsAxisAligned() || toCanvas.a == 0.0f || toCanvas.d == 0.0f) {
    mesh.EmitQuads(toCanvas, color);
    Draw(mesh.vertices(), texture);
    return;
  }
  const Uint8 r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
  int textureW = 0, textureH = 0;
  if (texture) {
    SDL_QueryTexture(texture, nullptr, nullptr, &textureW, &textureH);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
  } else {
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    // An opaque fill needs no blending, and the software renderer then fills by rows.
    if (a == kOpaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  }
  for (const ImageMesh::Quad& q : mesh.quads()) DrawUpright(q, toCanvas, texture, textureW, textureH, {r, g, b, a});
  if (!texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Vec2 UiPainter::PixelSnap(const Affine2& toCanvas, Vec2 local) const {
  if (!toCanvas.IsAxisAligned() || toCanvas.a != 1.0f || toCanvas.d != 1.0f) return {};
  Vec2 px = metrics_.CanvasToPixels(toCanvas.Apply(local));
  Vec2 snapped{std::round(px.x), std::round(px.y)};
  const float s = metrics_.scaleFactor();
  // Canvas y runs up while pixel y runs down.
  return {(snapped.x - px.x) / s, (px.y - snapped.y) / s};
}

void UiPainter::PushClip(const Rect& canvasRect) {
  Vec2 topLeft = metrics_.CanvasToPixels({canvasRect.xMin(), canvasRect.yMax()});
  Vec2 bottomRight = metrics_.CanvasToPixels({canvasRect.xMax(), canvasRect.yMin()});
  int x0 = static_cast<int>(std::floor(topLeft.x)), y0 = static_cast<int>(std::floor(topLeft.y));
  int x1 = static_cast<int>(std::ceil(bottomRight.x)), y1 = static_cast<int>(std::ceil(bottomRight.y));
  if (!clips_.empty()) {
    const PixelRect& outer = clips_.back();
    x0 = std::max(x0, outer.x);
    y0 = std::max(y0, outer.y);
    x1 = std::min(x1, outer.x + outer.w);
    y1 = std::min(y1, outer.y + outer.h);
  }
  clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
  ApplyClip();
}

void UiPainter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void UiPainter::ApplyClip() {
  if (!renderer_) return;
  if (frozen_ && frozen_->reusing()) {
    // Everything under the frozen picture's fill is in the picture already.
    const SDL_Rect nothing{-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer_, &nothing);
    return;
  }
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const PixelRect& c = clips_.back();
  // SDL reads an empty clip rect as "no clipping"; a one-pixel rect off screen clips everything.
  SDL_Rect r = c.w > 0 && c.h > 0 ? SDL_Rect{c.x, c.y, c.w, c.h} : SDL_Rect{-1, -1, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace hh
