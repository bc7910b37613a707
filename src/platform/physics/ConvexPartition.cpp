#include "ConvexPartition.hpp"

#include <algorithm>

namespace hh {

namespace {

// Collinear corners are accepted: the physics shape drops them.
constexpr float kConvexTolerance = -1e-7f;

bool Convex(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - b) >= kConvexTolerance; }

// Tries to add triangle (x, y, t) to `piece`, which must hold the edge y -> x
// (the triangle's x -> y seen from the other side). t goes between y and x.
bool TryGrow(const std::vector<Vec2>& pts, std::vector<int>& piece, int x, int y, int t, int maxVertices) {
  int n = static_cast<int>(piece.size());
  if (n + 1 > maxVertices) return false;
  for (int i = 0; i < n; ++i) {
    if (piece[i] != y || piece[(i + 1) % n] != x) continue;
    int beforeY = piece[(i + n - 1) % n];
    int afterX = piece[(i + 2) % n];
    if (!Convex(pts[beforeY], pts[y], pts[t]) || !Convex(pts[y], pts[t], pts[x]) ||
        !Convex(pts[t], pts[x], pts[afterX]))
      return false;
    piece.insert(piece.begin() + i + 1, t);
    return true;
  }
  return false;
}

}  // namespace

void ConvexPartition::Merge(const std::vector<Vec2>& points, const std::vector<int>& triangles, int maxVertices,
                            std::vector<int>& pieces) {
  pieces.clear();
  std::vector<std::vector<int>> groups;
  for (size_t k = 0; k + 2 < triangles.size(); k += 3) {
    int tri[3] = {triangles[k], triangles[k + 1], triangles[k + 2]};
    bool merged = false;
    // Newest first: ear clipping tends to emit neighbours one after another.
    for (auto g = groups.rbegin(); g != groups.rend() && !merged; ++g) {
      for (int e = 0; e < 3 && !merged; ++e)
        merged = TryGrow(points, *g, tri[e], tri[(e + 1) % 3], tri[(e + 2) % 3], maxVertices);
    }
    if (!merged) groups.push_back({tri[0], tri[1], tri[2]});
  }
  for (const auto& g : groups) {
    pieces.push_back(static_cast<int>(g.size()));
    pieces.insert(pieces.end(), g.begin(), g.end());
  }
}

}  // namespace hh
