#pragma once
#include <vector>

#include "platform/core/Vec2.hpp"

namespace hh {

// Groups the triangles of an outline into convex pieces of at most
// `maxVertices` corners, so that a concave collider needs a handful of
// fixtures instead of one per triangle and bodies slide across fewer seams.
class ConvexPartition {
 public:
  // `triangles` are counter-clockwise index triples into `points` (as made by
  // Triangulator). Each piece is written as its corner count followed by that
  // many indices, counter-clockwise; `pieces` is cleared first.
  static void Merge(const std::vector<Vec2>& points, const std::vector<int>& triangles, int maxVertices,
                    std::vector<int>& pieces);
};

}  // namespace hh
