#include "platform/render/MeshRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/DrawContext.hpp"
#include "platform/render/TextureCache.hpp"

namespace hh {

namespace {
// A stretched texture is rasterised no bigger than this on its long side.
constexpr float kMaxStretchedPixels = 2048.0f;
}

void MeshRenderer::SetMesh(Mesh mesh) {
  mesh_ = std::move(mesh);
  dirty_ = true;
}

bool MeshRenderer::NeedsRebuild() const {
  if (dirty_ || builtTiled_ != material.tiled()) return true;
  return builtTiled_ && (builtOffset_ != material.textureOffset || builtScale_ != material.textureScale);
}

const std::vector<TiledVertex>& MeshRenderer::pieces() {
  if (NeedsRebuild()) Rebuild();
  return pieces_;
}

void MeshRenderer::Rebuild() {
  builtTiled_ = material.tiled();
  builtOffset_ = material.textureOffset;
  builtScale_ = material.textureScale;
  dirty_ = false;
  if (builtTiled_) {
    // Only the fractional part of the offset matters; keeping it small keeps
    // the cut exact however far a backdrop has scrolled.
    const Vec2 offset{material.textureOffset.x - std::floor(material.textureOffset.x),
                      material.textureOffset.y - std::floor(material.textureOffset.y)};
    TileSplitter::Split(mesh_, offset, material.textureScale, pieces_);
  } else {
    TileSplitter::Copy(mesh_, pieces_);
  }
  localMin_ = localMax_ = pieces_.empty() ? Vec2{} : pieces_.front().position;
  for (const TiledVertex& v : pieces_) {
    localMin_ = {std::fmin(localMin_.x, v.position.x), std::fmin(localMin_.y, v.position.y)};
    localMax_ = {std::fmax(localMax_.x, v.position.x), std::fmax(localMax_.y, v.position.y)};
  }
}

bool MeshRenderer::Draw(DrawContext& context) {
  if (NeedsRebuild()) Rebuild();
  if (pieces_.empty() || material.color.a <= 0.0f) return false;
  const Transform& t = transform();
  const Vec2 scale = t.lossyScale();
  const Vec2 position = t.position();
  const float radians = t.angle() * Mathf::kDeg2Rad;
  const float c = std::cos(radians), s = std::sin(radians);
  auto toWorld = [&](Vec2 local) {
    const Vec2 p{local.x * scale.x, local.y * scale.y};
    return Vec2{position.x + c * p.x - s * p.y, position.y + s * p.x + c * p.y};
  };

  // The local box's corners bound the mesh in any pose.
  const Vec2 centre = toWorld((localMin_ + localMax_) * 0.5f);
  const Vec2 half = Vec2::Scale(localMax_ - localMin_, {std::fabs(scale.x), std::fabs(scale.y)}) * 0.5f;
  if (!context.view.Overlaps(centre, half.Length())) return false;

  const float ppu = context.view.pixelsPerUnit;
  SDL_Texture* texture = nullptr;
  if (!material.texturePath.empty()) {
    Vec2 shown = material.tiled() ? material.textureScale : (localMax_ - localMin_);
    shown = Vec2::Scale(shown, {std::fabs(scale.x), std::fabs(scale.y)}) * ppu;
    if (!material.tiled()) {
      const float longest = std::fmax(shown.x, shown.y);
      if (longest > kMaxStretchedPixels) shown *= kMaxStretchedPixels / longest;
    }
    texture = context.textures->Get(material.texturePath, static_cast<int>(std::ceil(shown.x)),
                                    static_cast<int>(std::ceil(shown.y)));
  }

  std::vector<SDL_Vertex>& out = *context.vertices;
  out.clear();
  const CameraView& view = context.view;
  for (size_t i = 0; i + 2 < pieces_.size(); i += 3) {
    SDL_Vertex tri[3];
    for (size_t k = 0; k < 3; ++k) {
      const TiledVertex& v = pieces_[i + k];
      const Vec2 screen = view.WorldToScreen(toWorld(v.position));
      tri[k].position = {screen.x, screen.y};
      tri[k].color = DrawContext::ToSdl(v.color * material.color);
      // Pictures are stored top row first.
      tri[k].tex_coord = {v.uv.x, 1.0f - v.uv.y};
    }
    // Pieces wholly off screen cost the rasteriser time for nothing.
    const float minX = std::fmin(tri[0].position.x, std::fmin(tri[1].position.x, tri[2].position.x));
    const float maxX = std::fmax(tri[0].position.x, std::fmax(tri[1].position.x, tri[2].position.x));
    const float minY = std::fmin(tri[0].position.y, std::fmin(tri[1].position.y, tri[2].position.y));
    const float maxY = std::fmax(tri[0].position.y, std::fmax(tri[1].position.y, tri[2].position.y));
    if (maxX < 0.0f || maxY < 0.0f || minX > view.width || minY > view.height) continue;
    out.insert(out.end(), tri, tri + 3);
  }
  if (out.empty()) return false;
  SDL_RenderGeometry(context.renderer, texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
  return true;
}

}  // namespace hh
