#pragma once
#include <vector>

#include "platform/core/Vec2.hpp"

namespace hh {

// Ear clipping for simple polygons. Shared by concave colliders and the
// terrain mesh, which both start from an outline drawn in either direction.
class Triangulator {
 public:
  // Fills `triangles` with index triples into `outline`, each counter-clockwise
  // and of non-zero area. Repeated and collinear points are allowed; a point
  // that could only make a flat triangle is left out.
  // Returns false, with `triangles` empty, for fewer than three distinct
  // points, a zero area, or an outline that crosses itself.
  static bool Triangulate(const std::vector<Vec2>& outline, std::vector<int>& triangles);

  // Twice the signed area: positive for a counter-clockwise outline.
  static float SignedDoubleArea(const std::vector<Vec2>& outline);
};

}  // namespace hh
