#include "ImageMesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Mathf.hpp"

namespace hh {

namespace {
constexpr size_t kSlicedQuads = 9;
constexpr size_t kVerticesPerQuad = 6;
constexpr float kFullTurn = 2.0f * Mathf::kPi;
constexpr int kRectCorners = 4;

// Turn angle of a direction, clockwise from straight up, in 0..2pi.
float CompassAngle(Vec2 d) {
  float a = std::atan2(d.x, d.y);
  return a < 0.0f ? a + kFullTurn : a;
}

// Where a ray from the centre of a rect of half size `half` leaves it.
Vec2 EdgePoint(Vec2 half, float compass) {
  Vec2 dir{std::sin(compass), std::cos(compass)};
  constexpr float kParallel = 1e-6f;
  float tx = std::fabs(dir.x) > kParallel ? half.x / std::fabs(dir.x) : INFINITY;
  float ty = std::fabs(dir.y) > kParallel ? half.y / std::fabs(dir.y) : INFINITY;
  return dir * std::min(tx, ty);
}

Vec2 UvAt(const Rect& rect, const Rect& uv, Vec2 p) {
  Vec2 n{rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f,
         rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f};
  return uv.PointAt(n);
}

// Keeps [keepLo, keepHi] of the quad's span on one axis, texture coordinates
// following. An edge that is not cut keeps its value untouched, so that it still
// matches its neighbour's.
bool ClipSpan(float& lo, float& hi, float& uvLo, float& uvHi, float keepLo, float keepHi) {
  const float a = std::max(lo, keepLo), b = std::min(hi, keepHi);
  if (b <= a) return false;
  const float length = hi - lo;
  auto uvAt = [&](float p) { return uvLo + (length != 0.0f ? (p - lo) / length : 0.0f) * (uvHi - uvLo); };
  const float ua = a != lo ? uvAt(a) : uvLo;
  const float ub = b != hi ? uvAt(b) : uvHi;
  lo = a;
  hi = b;
  uvLo = ua;
  uvHi = ub;
  return true;
}
}  // namespace

ImageMesh::ImageMesh() {
  quads_.reserve(kSlicedQuads);
  vertices_.reserve(kSlicedQuads * kVerticesPerQuad);
}

void ImageMesh::Clear() {
  quads_.clear();
  vertices_.clear();
}

void ImageMesh::AddQuad(const Rect& position, const Rect& uv) {
  quads_.push_back({position.min(), position.max(), uv.min(), uv.max()});
}

void ImageMesh::AddSliced(const Rect& rect, float border, Vec2 spriteSize) {
  if (border <= 0.0f || spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) {
    AddQuad(rect, {0.0f, 0.0f, 1.0f, 1.0f});
    return;
  }
  constexpr float kHalf = 0.5f;
  float bx = std::min(border, rect.width * kHalf), by = std::min(border, rect.height * kHalf);
  float ux = std::min(border / spriteSize.x, kHalf), uy = std::min(border / spriteSize.y, kHalf);
  const std::array<float, 4> xs{rect.xMin(), rect.xMin() + bx, rect.xMax() - bx, rect.xMax()};
  const std::array<float, 4> ys{rect.yMin(), rect.yMin() + by, rect.yMax() - by, rect.yMax()};
  const std::array<float, 4> us{0.0f, ux, 1.0f - ux, 1.0f};
  const std::array<float, 4> vs{0.0f, uy, 1.0f - uy, 1.0f};
  for (size_t row = 0; row + 1 < ys.size(); ++row) {
    for (size_t col = 0; col + 1 < xs.size(); ++col) {
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      // Straight from the grid, so that neighbours hold the same number for their shared edge.
      quads_.push_back(
          {{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}});
    }
  }
}

void ImageMesh::ClipLinear(const Rect& bounds, bool vertical, bool fromEnd, float amount) {
  float start = vertical ? bounds.yMin() : bounds.xMin();
  float length = vertical ? bounds.height : bounds.width;
  float kept = length * Mathf::Clamp01(amount);
  float lo = fromEnd ? start + length - kept : start;
  float hi = fromEnd ? start + length : start + kept;
  std::erase_if(quads_, [&](Quad& q) {
    if (vertical) return !ClipSpan(q.min.y, q.max.y, q.uvMin.y, q.uvMax.y, lo, hi);
    return !ClipSpan(q.min.x, q.max.x, q.uvMin.x, q.uvMax.x, lo, hi);
  });
}

void ImageMesh::Emit(const Affine2& toCanvas, Vec2 position, Vec2 uv, Color color) {
  vertices_.push_back({toCanvas.Apply(position), uv, color});
}

void ImageMesh::EmitQuads(const Affine2& toCanvas, Color color) {
  for (const Quad& q : quads_) {
    const Vec2 bl = q.min, br{q.max.x, q.min.y}, tr = q.max, tl{q.min.x, q.max.y};
    const Vec2 ubl = q.uvMin, ubr{q.uvMax.x, q.uvMin.y}, utr = q.uvMax, utl{q.uvMin.x, q.uvMax.y};
    Emit(toCanvas, bl, ubl, color);
    Emit(toCanvas, br, ubr, color);
    Emit(toCanvas, tr, utr, color);
    Emit(toCanvas, bl, ubl, color);
    Emit(toCanvas, tr, utr, color);
    Emit(toCanvas, tl, utl, color);
  }
}

void ImageMesh::EmitRadial(const Rect& rect, const Rect& uv, float amount, float originDegrees, bool clockwise,
                           const Affine2& toCanvas, Color color) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0.0f) return;
  if (amount >= 1.0f) {
    quads_.clear();
    AddQuad(rect, uv);
    EmitQuads(toCanvas, color);
    return;
  }
  const float origin = originDegrees * Mathf::kDeg2Rad;
  const float sweep = amount * kFullTurn;
  const Vec2 centre = rect.center();
  const Vec2 half = rect.size() * 0.5f;
  // Sweep angle (from the origin, in the fill's direction) to a compass angle and back.
  auto toCompass = [&](float s) { return clockwise ? origin + s : origin - s; };
  auto toSweep = [&](float compass) {
    return Mathf::Repeat(clockwise ? compass - origin : origin - compass, kFullTurn);
  };

  // The fan's rim: where the sweep starts, the rect's corners it passes, where it ends.
  std::array<float, kRectCorners + 2> rim{};
  int count = 0;
  rim[count++] = 0.0f;
  const std::array<Vec2, kRectCorners> corners{Vec2{half.x, half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, -half.y},
                                               Vec2{-half.x, half.y}};
  for (Vec2 c : corners) {
    const float s = toSweep(CompassAngle(c));
    if (s <= 0.0f || s >= sweep) continue;
    // Insert in order; there are at most four.
    int k = count++;
    for (; k > 1 && rim[k - 1] > s; --k) rim[k] = rim[k - 1];
    rim[k] = s;
  }
  rim[count++] = sweep;

  const Vec2 uvCentre = UvAt(rect, uv, centre);
  for (int i = 0; i + 1 < count; ++i) {
    Vec2 a = centre + EdgePoint(half, toCompass(rim[i]));
    Vec2 b = centre + EdgePoint(half, toCompass(rim[i + 1]));
    Emit(toCanvas, centre, uvCentre, color);
    Emit(toCanvas, a, UvAt(rect, uv, a), color);
    Emit(toCanvas, b, UvAt(rect, uv, b), color);
  }
}

}  // namespace hh
