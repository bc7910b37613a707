/*
 * Turns discs, rectangles and polylines into triangles in two vectors the caller owns. The
 * constructor empties them, each shape appends its vertices and the indices that refer to them,
 * and Draw submits the lot with one texture, later shapes over earlier ones.
 */
#include "platform/render/ShapeBatch.hpp"

#include <array>
#include <cmath>

#include "platform/core/Mathf.hpp"

namespace hh {

namespace {
// How far a mitre may reach out at a sharp turn, in half widths.
constexpr float kMiterLimit = 3.0f;

struct Rim {
  std::array<Vec2, ShapeBatch::kDiscSegments> points;
  Rim() {
    for (int i = 0; i < ShapeBatch::kDiscSegments; ++i) {
      const float a = 2.0f * Mathf::kPi * static_cast<float>(i) / ShapeBatch::kDiscSegments;
      points[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
    }
  }
};
const Rim kRim;

Vec2 Perpendicular(Vec2 d) { return {-d.y, d.x}; }
}  // namespace

int ShapeBatch::Add(Vec2 p, SDL_Color color, Vec2 uv) {
  vertices_.push_back({{p.x, p.y}, color, {uv.x, uv.y}});
  return static_cast<int>(vertices_.size()) - 1;
}

void ShapeBatch::Disc(Vec2 centre, float radius, SDL_Color color) {
  const int hub = Add(centre, color);
  for (const Vec2& r : kRim.points) Add(centre + r * radius, color);
  for (int i = 0; i < kDiscSegments; ++i) {
    indices_.push_back(hub);
    indices_.push_back(hub + 1 + i);
    // The remainder closes the fan: with 12 segments the last triangle joins rim point 11 to rim
    // point 0.
    indices_.push_back(hub + 1 + (i + 1) % kDiscSegments);
  }
}

void ShapeBatch::Quad(Vec2 centre, Vec2 halfSize, float angle, SDL_Color color) {
  const float c = std::cos(angle), s = std::sin(angle);
  auto corner = [&](float x, float y) { return centre + Vec2{c * x - s * y, s * x + c * y}; };
  // Screen rows run down, so the texture's top row goes at -y.
  const int a = Add(corner(-halfSize.x, -halfSize.y), color, {0, 0});
  Add(corner(halfSize.x, -halfSize.y), color, {1, 0});
  Add(corner(halfSize.x, halfSize.y), color, {1, 1});
  Add(corner(-halfSize.x, halfSize.y), color, {0, 1});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(a + i);
}

void ShapeBatch::ThickLine(const Vec2* points, int count, float width, SDL_Color color) {
  if (count < 2) return;
  const float half = width * 0.5f;
  const int first = static_cast<int>(vertices_.size());
  for (int i = 0; i < count; ++i) {
    // The first point has no segment before it and borrows the one after; the last reuses its
    // incoming one, so both ends are cut square.
    const Vec2 in = i > 0 ? (points[i] - points[i - 1]).Normalized() : (points[1] - points[0]).Normalized();
    const Vec2 out = i + 1 < count ? (points[i + 1] - points[i]).Normalized() : in;
    Vec2 normal = Perpendicular(in + out).Normalized();
    // A line that doubles straight back makes in + out zero, which gives no direction to
    // normalise.
    if (normal.SqrLength() == 0.0f) normal = Perpendicular(in);
    // The mitre keeps the width across the turn; a limit keeps spikes short.
    const float along = Vec2::Dot(normal, Perpendicular(in));
    // At a right angle along is about 0.707, so a width of 10 reaches 5 / 0.707 = 7.07 each way;
    // once along falls to a third, reach stays at 15.
    const float reach = std::fabs(along) > 1.0f / kMiterLimit ? half / std::fabs(along) : half * kMiterLimit;
    Add(points[i] + normal * reach, color);
    Add(points[i] - normal * reach, color);
  }
  for (int i = 0; i + 1 < count; ++i) {
    // Each point left two vertices, so segment i spans the four from first + 2i.
    const int a = first + 2 * i;
    for (int k : {0, 1, 2, 1, 3, 2}) indices_.push_back(a + k);
  }
}

void ShapeBatch::Draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace hh
