/*
 * Cuts a mesh whose texture repeats across it into pieces that each lie inside one repeat, so that
 * their texture coordinates stay within 0 to 1. Cut() clips the triangles against the whole-number
 * grid of texture space and leaves its results in cut_ (vertices, three per triangle) and pieces_
 * (the repeat and the first vertex of each triangle). Merge() then reorders pieces_ and turns a
 * repeat that is filled by one colour into a rectangle, passing the others on as triangles. Copy()
 * stands apart: it expands the mesh with its own uv and uses neither buffer.
 */
#include "platform/render/TileSplitter.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Mesh.hpp"

namespace hh {

namespace {
// A triangle cut by two pairs of parallel lines has at most seven corners.
constexpr int kMaxClipCorners = 12;
// Pieces thinner than this (in repeats) are slivers left by rounding.
constexpr float kSliver = 1e-5f;
// How closely the pieces of a repeat must fill their bounding box, as a share
// of its area, to be drawn as that box.
constexpr float kFillTolerance = 1e-4f;

struct ClipVertex {
  Vec2 t;  // texture space: repeats, y up
  Vec2 position;
  Color color;
};
using Polygon = std::array<ClipVertex, kMaxClipCorners>;

// Position and colour are mixed by the same fraction as the texture point, so a new corner stays
// on the original edge.
ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float f) {
  return {Vec2::Lerp(a.t, b.t, f), Vec2::Lerp(a.position, b.position, f), Color::Lerp(a.color, b.color, f)};
}

// Keeps the part of the polygon where sign * (t[axis] - edge) >= 0.
int ClipAgainst(const Polygon& in, int count, int axis, float edge, float sign, Polygon& out) {
  // Walks the edges in order, keeping corners on the inner side and adding one where an edge
  // crosses. With edge 1 and sign -1, going from x 0.5 to 1.5 gives da 0.5 and db -0.5, so f is
  // 0.5 and the new corner lies at x 1. The division cannot be by zero, because da and db fall on
  // different sides. An empty polygon gives 0.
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

// Reads p[0] unconditionally, so count must be at least 1.
void Bounds(const Polygon& p, int count, Vec2& lo, Vec2& hi) {
  lo = hi = p[0].t;
  for (int i = 1; i < count; ++i) {
    const Vec2 t = p[static_cast<size_t>(i)].t;
    lo = {std::fmin(lo.x, t.x), std::fmin(lo.y, t.y)};
    hi = {std::fmax(hi.x, t.x), std::fmax(hi.y, t.y)};
  }
}

Vec2 Clamp01(Vec2 v) { return {std::fmin(std::fmax(v.x, 0.0f), 1.0f), std::fmin(std::fmax(v.y, 0.0f), 1.0f)}; }

// The absolute value makes the area independent of winding, so mirrored triangles add up too.
float UvArea(const TiledVertex* c) { return std::fabs(Vec2::Cross(c[1].uv - c[0].uv, c[2].uv - c[0].uv)) * 0.5f; }

// Maps a vertex to repeats as position / scale + offset; Merge() inverts this, so the two must
// change together. Both parts of scale must be non-zero. A vertex without a colour counts as
// white.
ClipVertex Corner(const Mesh& mesh, int index, Vec2 offset, Vec2 scale) {
  const auto i = static_cast<size_t>(index);
  const Vec2 p = mesh.vertices[i];
  const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
  return {{p.x / scale.x + offset.x, p.y / scale.y + offset.y}, p, c};
}

bool ValidTriangle(const Mesh& mesh, size_t i) {
  const int n = static_cast<int>(mesh.vertices.size());
  for (size_t k = 0; k < 3; ++k)
    if (mesh.triangles[i + k] < 0 || mesh.triangles[i + k] >= n) return false;
  return true;
}
}  // namespace

void TileSplitter::Split(const Mesh& mesh, Vec2 offset, Vec2 scale, std::vector<TiledVertex>& triangles,
                         std::vector<TiledVertex>& rectangles) {
  // Merge() reads what Cut() leaves behind, so this order is fixed. Earlier contents of both
  // output lists are dropped.
  Cut(mesh, offset, scale);
  Merge(offset, scale, triangles, rectangles);
}

void TileSplitter::Cut(const Mesh& mesh, Vec2 offset, Vec2 scale) {
  cut_.clear();
  pieces_.clear();
  auto emit = [&](const Polygon& p, int count, int cx, int cy) {
    if (count < 3) return;
    Vec2 lo, hi;
    Bounds(p, count, lo, hi);
    if (hi.x - lo.x < kSliver || hi.y - lo.y < kSliver) return;
    const Vec2 cell{static_cast<float>(cx), static_cast<float>(cy)};
    // Clipped triangles stay convex, so a fan from corner 0 covers them: five corners give three
    // triangles.
    for (int i = 1; i + 1 < count; ++i) {
      pieces_.push_back({cx, cy, static_cast<int>(cut_.size())});
      for (int k : {0, i, i + 1}) {
        const ClipVertex& v = p[static_cast<size_t>(k)];
        // Clipping rounds a hair outside the repeat now and then.
        cut_.push_back({v.position, Clamp01(v.t - cell), v.color});
      }
    }
  };
  Polygon triangle{}, left{}, column{}, below{}, piece{};
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    if (!ValidTriangle(mesh, i)) continue;
    for (size_t k = 0; k < 3; ++k) triangle[k] = Corner(mesh, mesh.triangles[i + k], offset, scale);
    Vec2 lo, hi;
    Bounds(triangle, 3, lo, hi);
    // A triangle from x 0.2 to 1.7 gets columns 0 and 1; one ending exactly at 1 does not reach
    // into column 1.
    const int x0 = static_cast<int>(std::floor(lo.x)), x1 = static_cast<int>(std::ceil(hi.x));
    // A triangle within one repeat needs no clipping.
    if (x1 - x0 <= 1 && static_cast<int>(std::ceil(hi.y)) - static_cast<int>(std::floor(lo.y)) <= 1) {
      emit(triangle, 3, x0, static_cast<int>(std::floor(lo.y)));
      continue;
    }
    for (int x = x0; x < x1; ++x) {
      int n = ClipAgainst(triangle, 3, 0, static_cast<float>(x), 1.0f, left);
      n = ClipAgainst(left, n, 0, static_cast<float>(x + 1), -1.0f, column);
      if (n < 3) continue;
      Vec2 clo, chi;
      Bounds(column, n, clo, chi);
      // Rows are taken from the column's own bounds, so a long slanted triangle does not visit the
      // repeats it misses.
      const int cy0 = static_cast<int>(std::floor(clo.y)), cy1 = static_cast<int>(std::ceil(chi.y));
      for (int y = cy0; y < cy1; ++y) {
        int m = ClipAgainst(column, n, 1, static_cast<float>(y), 1.0f, below);
        m = ClipAgainst(below, m, 1, static_cast<float>(y + 1), -1.0f, piece);
        emit(piece, m, x, y);
      }
    }
  }
}

void TileSplitter::Merge(Vec2 offset, Vec2 scale, std::vector<TiledVertex>& triangles,
                         std::vector<TiledVertex>& rectangles) {
  triangles.clear();
  rectangles.clear();
  // Brings together the pieces that different triangles left in the same repeat, which the
  // grouping below relies on. Comparing first keeps mesh order within a repeat.
  std::sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) {
    if (a.cellY != b.cellY) return a.cellY < b.cellY;
    if (a.cellX != b.cellX) return a.cellX < b.cellX;
    return a.first < b.first;
  });
  for (size_t begin = 0; begin < pieces_.size();) {
    size_t end = begin;
    while (end < pieces_.size() && pieces_[end].cellX == pieces_[begin].cellX && pieces_[end].cellY == pieces_[begin].cellY)
      ++end;
    const Color color = cut_[static_cast<size_t>(pieces_[begin].first)].color;
    // Starts inverted, at the far ends of the clamped 0 to 1 range, so the first corner sets both.
    Vec2 lo{1, 1}, hi{0, 0};
    float area = 0.0f;
    bool oneColour = true;
    for (size_t i = begin; i < end; ++i) {
      const TiledVertex* c = &cut_[static_cast<size_t>(pieces_[i].first)];
      area += UvArea(c);
      for (int k = 0; k < 3; ++k) {
        lo = {std::fmin(lo.x, c[k].uv.x), std::fmin(lo.y, c[k].uv.y)};
        hi = {std::fmax(hi.x, c[k].uv.x), std::fmax(hi.y, c[k].uv.y)};
        oneColour = oneColour && c[k].color == color;
      }
    }
    const float box = (hi.x - lo.x) * (hi.y - lo.y);
    // Two halves of a full repeat have area 0.5 + 0.5 against a box of 1 and become a rectangle;
    // one half alone has 0.5 and stays a triangle. A single differing corner colour also keeps the
    // triangles, as a rectangle carries one colour.
    if (oneColour && box > 0.0f && std::fabs(area - box) <= kFillTolerance * std::fmax(box, 1.0f)) {
      // Pieces of a mesh do not overlap, so filling the box means being it.
      const Vec2 cell{static_cast<float>(pieces_[begin].cellX), static_cast<float>(pieces_[begin].cellY)};
      auto at = [&](float u, float v) {
        // Undoes Corner(): with scale 2, offset 0.5, cell 1 and u 0.25, t is 0.75 and the position
        // 1.5.
        const Vec2 t = cell + Vec2{u, v} - offset;
        return TiledVertex{{t.x * scale.x, t.y * scale.y}, {u, v}, color};
      };
      // Four vertices per rectangle, going round its edge from low u and high v.
      rectangles.push_back(at(lo.x, hi.y));
      rectangles.push_back(at(hi.x, hi.y));
      rectangles.push_back(at(hi.x, lo.y));
      rectangles.push_back(at(lo.x, lo.y));
    } else {
      for (size_t i = begin; i < end; ++i) {
        const auto first = static_cast<size_t>(pieces_[i].first);
        triangles.insert(triangles.end(), cut_.begin() + static_cast<std::ptrdiff_t>(first),
                         cut_.begin() + static_cast<std::ptrdiff_t>(first + 3));
      }
    }
    begin = end;
  }
}

void TileSplitter::Copy(const Mesh& mesh, std::vector<TiledVertex>& out) {
  out.clear();
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    // One bad index drops the whole triangle, keeping the output in threes.
    if (!ValidTriangle(mesh, i)) continue;
    for (size_t k = 0; k < 3; ++k) {
      const auto v = static_cast<size_t>(mesh.triangles[i + k]);
      out.push_back({mesh.vertices[v], v < mesh.uv.size() ? mesh.uv[v] : Vec2{},
                     v < mesh.colors.size() ? mesh.colors[v] : Color::White()});
    }
  }
}

}  // namespace hh
