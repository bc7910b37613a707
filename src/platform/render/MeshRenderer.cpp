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

bool OffScreen(const SDL_Vertex* v, int count, const CameraView& view) {
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (int i = 1; i < count; ++i) {
    minX = std::fmin(minX, v[i].position.x);
    maxX = std::fmax(maxX, v[i].position.x);
    minY = std::fmin(minY, v[i].position.y);
    maxY = std::fmax(maxY, v[i].position.y);
  }
  return maxX < 0.0f || maxY < 0.0f || minX > view.width || minY > view.height;
}
}  // namespace

void MeshRenderer::SetMesh(Mesh mesh) {
  mesh_ = std::move(mesh);
  dirty_ = true;
}

bool MeshRenderer::NeedsRebuild() const {
  if (dirty_ || builtTiled_ != material.tiled()) return true;
  return builtTiled_ && (builtOffset_ != material.textureOffset || builtScale_ != material.textureScale);
}

const std::vector<TiledVertex>& MeshRenderer::triangles() {
  if (NeedsRebuild()) Rebuild();
  return triangles_;
}

const std::vector<TiledVertex>& MeshRenderer::rectangles() {
  if (NeedsRebuild()) Rebuild();
  return rectangles_;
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
    splitter_.Split(mesh_, offset, material.textureScale, triangles_, rectangles_);
  } else {
    TileSplitter::Copy(mesh_, triangles_);
    rectangles_.clear();
  }
  bool first = true;
  for (const auto* list : {&triangles_, &rectangles_}) {
    for (const TiledVertex& v : *list) {
      if (first) localMin_ = localMax_ = v.position;
      first = false;
      localMin_ = {std::fmin(localMin_.x, v.position.x), std::fmin(localMin_.y, v.position.y)};
      localMax_ = {std::fmax(localMax_.x, v.position.x), std::fmax(localMax_.y, v.position.y)};
    }
  }
}

bool MeshRenderer::Draw(DrawContext& context) {
  if (NeedsRebuild()) Rebuild();
  if ((triangles_.empty() && rectangles_.empty()) || material.color.a <= 0.0f) return false;
  const Transform& t = transform();
  const Vec2 scale = t.lossyScale();
  const Vec2 position = t.position();
  const float degrees = t.angle();
  const float radians = degrees * Mathf::kDeg2Rad;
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
  std::vector<int>& indices = *context.indices;
  out.clear();
  indices.clear();
  const CameraView& view = context.view;
  auto screen = [&](const TiledVertex& v) {
    const Vec2 p = view.WorldToScreen(toWorld(v.position));
    // Pictures are stored top row first.
    return SDL_Vertex{{p.x, p.y}, DrawContext::ToSdl(v.color * material.color), {v.uv.x, 1.0f - v.uv.y}};
  };
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const SDL_Vertex tri[3] = {screen(triangles_[i]), screen(triangles_[i + 1]), screen(triangles_[i + 2])};
    // Pieces wholly off screen cost the rasteriser time for nothing.
    if (OffScreen(tri, 3, view)) continue;
    const int first = static_cast<int>(out.size());
    out.insert(out.end(), tri, tri + 3);
    for (int k = 0; k < 3; ++k) indices.push_back(first + k);
  }
  // Upright rectangles split along the diagonal that the software renderer
  // copies as a rectangle; turned or mirrored, along the other one, which it
  // fills as triangles (it would copy a mirrored one unmirrored).
  const bool upright = degrees == 0.0f && scale.x > 0.0f && scale.y > 0.0f;
  static constexpr int kCopied[6] = {0, 1, 2, 0, 2, 3};
  static constexpr int kFilled[6] = {0, 1, 3, 1, 2, 3};
  const int* order = upright ? kCopied : kFilled;
  for (size_t i = 0; i + 3 < rectangles_.size(); i += 4) {
    const SDL_Vertex quad[4] = {screen(rectangles_[i]), screen(rectangles_[i + 1]), screen(rectangles_[i + 2]),
                                screen(rectangles_[i + 3])};
    if (OffScreen(quad, 4, view)) continue;
    const int first = static_cast<int>(out.size());
    out.insert(out.end(), quad, quad + 4);
    for (int k = 0; k < 6; ++k) indices.push_back(first + order[k]);
  }
  if (indices.empty()) return false;
  context.Flush();
  SDL_RenderGeometry(context.renderer, texture, out.data(), static_cast<int>(out.size()), indices.data(),
                     static_cast<int>(indices.size()));
  return true;
}

}  // namespace hh
