#include "UiPainter.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/render/TextureCache.hpp"

namespace hh {

namespace {
constexpr size_t kVertexReserve = 4096;
constexpr size_t kClipReserve = 8;
constexpr float kChannelMax = 255.0f;
constexpr Uint8 kOpaque = 255;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * kChannelMax)); }
}  // namespace

UiPainter::UiPainter() {
  vertices_.reserve(kVertexReserve);
  clips_.reserve(kClipReserve);
}

UiPainter::~UiPainter() = default;

void UiPainter::Begin(SDL_Renderer* renderer, unsigned generation, TextureCache& textures,
                      const ScreenMetrics& metrics, FontLibrary& fonts) {
  renderer_ = renderer;
  generation_ = generation;
  textures_ = &textures;
  metrics_ = metrics;
  fonts_ = &fonts;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void UiPainter::End() {
  clips_.clear();
  if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
  renderer_ = nullptr;
  textures_ = nullptr;
}

SDL_Texture* UiPainter::SpriteTexture(const Sprite& sprite, Vec2 canvasSize) {
  if (!textures_) return nullptr;
  const float s = metrics_.scaleFactor();
  const int w = std::max(1, static_cast<int>(std::lround(canvasSize.x * s)));
  const int h = std::max(1, static_cast<int>(std::lround(canvasSize.y * s)));
  return textures_->Get(sprite.path, w, h);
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
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void UiPainter::DrawUpright(const ImageMesh::Quad& q, const Affine2& toCanvas, SDL_Texture* texture, int textureW,
                            int textureH) {
  const Vec2 topLeft = metrics_.CanvasToPixels(toCanvas.Apply({q.position.xMin(), q.position.yMax()}));
  const Vec2 bottomRight = metrics_.CanvasToPixels(toCanvas.Apply({q.position.xMax(), q.position.yMin()}));
  const SDL_FRect dst{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  if (!texture) {
    SDL_RenderFillRectF(renderer_, &dst);
    return;
  }
  // Texture rows run down while v runs up.
  const SDL_Rect src{static_cast<int>(std::lround(q.uv.xMin() * textureW)),
                     static_cast<int>(std::lround((1.0f - q.uv.yMax()) * textureH)),
                     static_cast<int>(std::lround(q.uv.width * textureW)),
                     static_cast<int>(std::lround(q.uv.height * textureH))};
  if (src.w > 0 && src.h > 0) SDL_RenderCopyF(renderer_, texture, &src, &dst);
}

void UiPainter::DrawQuads(ImageMesh& mesh, const Affine2& toCanvas, Color color, SDL_Texture* texture) {
  if (!renderer_ || mesh.quads().empty()) return;
  if (!toCanvas.IsAxisAligned() || toCanvas.a <= 0.0f || toCanvas.d <= 0.0f) {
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
  for (const ImageMesh::Quad& q : mesh.quads()) DrawUpright(q, toCanvas, texture, textureW, textureH);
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
