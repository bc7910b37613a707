#include "platform/render/TileSplitter.hpp"

#include <array>
#include <cmath>

#include "platform/render/Mesh.hpp"

namespace hh {

namespace {
// A triangle cut by two pairs of parallel lines has at most seven corners.
constexpr int kMaxClipCorners = 12;
// Pieces thinner than this (in repeats) are slivers left by rounding.
constexpr float kSliver = 1e-5f;

struct ClipVertex {
  Vec2 t;  // texture space: repeats, y up
  Vec2 position;
  Color color;
};
using Polygon = std::array<ClipVertex, kMaxClipCorners>;

ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float f) {
  return {Vec2::Lerp(a.t, b.t, f), Vec2::Lerp(a.position, b.position, f), Color::Lerp(a.color, b.color, f)};
}

// Keeps the part of the polygon where sign * (t[axis] - edge) >= 0.
int ClipAgainst(const Polygon& in, int count, int axis, float edge, float sign, Polygon& out) {
  int n = 0;
  auto side = [&](const ClipVertex& v) { return sign * ((axis == 0 ? v.t.x : v.t.y) - edge); };
  for (int i = 0; i < count; ++i) {
    const ClipVertex& a = in[static_cast<size_t>(i)];
    const ClipVertex& b = in[static_cast<size_t>((i + 1) % count)];
    const float da = side(a), db = side(b);
    if (da >= 0.0f && n < kMaxClipCorners) out[static_cast<size_t>(n++)] = a;
    if ((da >= 0.0f) != (db >= 0.0f) && n < kMaxClipCorners) out[static_cast<size_t>(n++)] = Mix(a, b, da / (da - db));
  }
  return n;
}

void Bounds(const Polygon& p, int count, Vec2& lo, Vec2& hi) {
  lo = hi = p[0].t;
  for (int i = 1; i < count; ++i) {
    const Vec2 t = p[static_cast<size_t>(i)].t;
    lo = {std::fmin(lo.x, t.x), std::fmin(lo.y, t.y)};
    hi = {std::fmax(hi.x, t.x), std::fmax(hi.y, t.y)};
  }
}

void EmitFan(const Polygon& p, int count, Vec2 cell, std::vector<TiledVertex>& out) {
  if (count < 3) return;
  Vec2 lo, hi;
  Bounds(p, count, lo, hi);
  if (hi.x - lo.x < kSliver || hi.y - lo.y < kSliver) return;
  auto emit = [&](const ClipVertex& v) {
    Vec2 uv = v.t - cell;
    // Clipping rounds a hair outside the repeat now and then.
    uv = {std::fmin(std::fmax(uv.x, 0.0f), 1.0f), std::fmin(std::fmax(uv.y, 0.0f), 1.0f)};
    out.push_back({v.position, uv, v.color});
  };
  for (int i = 1; i + 1 < count; ++i) {
    emit(p[0]);
    emit(p[static_cast<size_t>(i)]);
    emit(p[static_cast<size_t>(i + 1)]);
  }
}

ClipVertex Corner(const Mesh& mesh, int index, Vec2 offset, Vec2 scale) {
  const Vec2 p = mesh.vertices[static_cast<size_t>(index)];
  const Color c = static_cast<size_t>(index) < mesh.colors.size() ? mesh.colors[static_cast<size_t>(index)] : Color::White();
  return {{p.x / scale.x + offset.x, p.y / scale.y + offset.y}, p, c};
}

bool ValidTriangle(const Mesh& mesh, size_t i) {
  const int n = static_cast<int>(mesh.vertices.size());
  for (size_t k = 0; k < 3; ++k)
    if (mesh.triangles[i + k] < 0 || mesh.triangles[i + k] >= n) return false;
  return true;
}
}  // namespace

void TileSplitter::Split(const Mesh& mesh, Vec2 offset, Vec2 scale, std::vector<TiledVertex>& out) {
  out.clear();
  Polygon triangle{}, column{}, piece{};
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    if (!ValidTriangle(mesh, i)) continue;
    for (size_t k = 0; k < 3; ++k) triangle[k] = Corner(mesh, mesh.triangles[i + k], offset, scale);
    Vec2 lo, hi;
    Bounds(triangle, 3, lo, hi);
    const int x0 = static_cast<int>(std::floor(lo.x)), x1 = static_cast<int>(std::ceil(hi.x));
    const int y0 = static_cast<int>(std::floor(lo.y)), y1 = static_cast<int>(std::ceil(hi.y));
    if (x1 - x0 <= 1 && y1 - y0 <= 1) {
      EmitFan(triangle, 3, {static_cast<float>(x0), static_cast<float>(y0)}, out);
      continue;
    }
    for (int x = x0; x < x1; ++x) {
      Polygon left{};
      int n = ClipAgainst(triangle, 3, 0, static_cast<float>(x), 1.0f, left);
      n = ClipAgainst(left, n, 0, static_cast<float>(x + 1), -1.0f, column);
      if (n < 3) continue;
      Vec2 clo, chi;
      Bounds(column, n, clo, chi);
      const int cy0 = static_cast<int>(std::floor(clo.y)), cy1 = static_cast<int>(std::ceil(chi.y));
      for (int y = cy0; y < cy1; ++y) {
        Polygon below{};
        int m = ClipAgainst(column, n, 1, static_cast<float>(y), 1.0f, below);
        m = ClipAgainst(below, m, 1, static_cast<float>(y + 1), -1.0f, piece);
        EmitFan(piece, m, {static_cast<float>(x), static_cast<float>(y)}, out);
      }
    }
  }
}

void TileSplitter::Copy(const Mesh& mesh, std::vector<TiledVertex>& out) {
  out.clear();
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    if (!ValidTriangle(mesh, i)) continue;
    for (size_t k = 0; k < 3; ++k) {
      const auto v = static_cast<size_t>(mesh.triangles[i + k]);
      out.push_back({mesh.vertices[v], v < mesh.uv.size() ? mesh.uv[v] : Vec2{},
                     v < mesh.colors.size() ? mesh.colors[v] : Color::White()});
    }
  }
}

}  // namespace hh
