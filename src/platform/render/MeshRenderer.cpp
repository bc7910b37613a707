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
// Each rectangle lies inside one repeat; its edges go to their nearest pixel
// lines, as its neighbours' do, so the pieces meet without gaps, and its
// texels are read from the same number of pixels of the repeat's raster.
template <class ToScreen>
bool CopyRectangles(DrawContext& context, SDL_Texture* texture, int repeatW, int repeatH,
                    const std::vector<TiledVertex>& rectangles, const ToScreen& screen) {
  const CameraView& view = context.view;
  bool drew = false;
  for (size_t i = 0; i + 3 < rectangles.size(); i += 4) {
    const SDL_Vertex topLeft = screen(rectangles[i]);
    const SDL_Vertex bottomRight = screen(rectangles[i + 2]);
    const int x0 = DrawContext::PixelLine(topLeft.position.x), x1 = DrawContext::PixelLine(bottomRight.position.x);
    const int y0 = DrawContext::PixelLine(topLeft.position.y), y1 = DrawContext::PixelLine(bottomRight.position.y);
    if (x1 <= x0 || y1 <= y0 || x1 <= 0 || y1 <= 0 || x0 >= view.width || y0 >= view.height) continue;
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    // A piece a rounding wider than the raster stretches by that pixel.
    SDL_Rect src{0, 0, std::min(dst.w, repeatW), std::min(dst.h, repeatH)};
    src.x = std::clamp(static_cast<int>(std::lround(topLeft.tex_coord.x * repeatW)), 0, repeatW - src.w);
    src.y = std::clamp(static_cast<int>(std::lround(topLeft.tex_coord.y * repeatH)), 0, repeatH - src.h);
    context.Copy(texture, &src, dst, topLeft.color);
    drew = true;
  }
  return drew;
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
  const bool upright = degrees == 0.0f && scale.x > 0.0f && scale.y > 0.0f;
  // Upright repeats are copied piece by piece from a raster of one repeat at
  // its size on screen, so every piece is a 1:1 copy.
  const bool copyPieces = context.pixelExact && upright && material.tiled() && !material.texturePath.empty();
  SDL_Texture* texture = nullptr;
  int repeatW = 0, repeatH = 0;
  if (copyPieces) {
    const Vec2 repeat = Vec2::Scale(material.textureScale, scale) * ppu;
    repeatW = std::max(1, static_cast<int>(std::lround(repeat.x)));
    repeatH = std::max(1, static_cast<int>(std::lround(repeat.y)));
    texture = context.textures->GetExact(material.texturePath, repeatW, repeatH);
  } else if (!material.texturePath.empty()) {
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
  if (copyPieces && texture) {
    const bool drewTriangles = !indices.empty();
    if (drewTriangles) {
      context.Flush();
      const bool seeThrough =
          std::any_of(out.begin(), out.end(), [](const SDL_Vertex& v) { return v.color.a != SDL_ALPHA_OPAQUE; });
      const bool begun = PictureCopier::BeginSeeThrough(*context.textures, texture, seeThrough);
      SDL_RenderGeometry(context.renderer, texture, out.data(), static_cast<int>(out.size()), indices.data(),
                         static_cast<int>(indices.size()));
      PictureCopier::EndSeeThrough(texture, begun);
    }
    return CopyRectangles(context, texture, repeatW, repeatH, rectangles_, screen) || drewTriangles;
  }
  // Upright rectangles split along the diagonal that the software renderer
  // copies as a rectangle; turned or mirrored, along the other one, which it
  // fills as triangles (it would copy a mirrored one unmirrored).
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
