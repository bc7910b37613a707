/*
 * Keeps an outline as convex pieces, ready to hand to a ShapeList. Every change of outline runs
 * Split, which triangulates the points and merges the triangles into the flat index list that
 * pieceCount and BuildShapes walk.
 */
#include "PolygonCollider2D.hpp"

#include <box2d/box2d.h>

#include "ConvexPartition.hpp"
#include "ShapeList.hpp"
#include "Triangulator.hpp"

namespace hh {

namespace {
constexpr float kDefaultHalfSize = 0.5f;
}

PolygonCollider2D::PolygonCollider2D()
    : points_{{-kDefaultHalfSize, -kDefaultHalfSize},
              {kDefaultHalfSize, -kDefaultHalfSize},
              {kDefaultHalfSize, kDefaultHalfSize},
              {-kDefaultHalfSize, kDefaultHalfSize}} {
  Split();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  // Must precede ShapeChanged: old indices could point past the end of a shorter outline.
  Split();
  ShapeChanged();
}

void PolygonCollider2D::Split() {
  pieces_.clear();
  std::vector<int> triangles;
  if (!Triangulator::Triangulate(points_, triangles)) return;
  ConvexPartition::Merge(points_, triangles, b2_maxPolygonVertices, pieces_);
}

int PolygonCollider2D::pieceCount() const {
  int count = 0;
  // Jumps from count to count: {4,0,1,2,3,3,0,3,4} is read at 0 and 5, giving 2.
  for (size_t i = 0; i < pieces_.size(); i += static_cast<size_t>(pieces_[i]) + 1) ++count;
  return count;
}

void PolygonCollider2D::BuildShapes(ShapeList& shapes) const {
  Vec2 corners[b2_maxPolygonVertices];
  for (size_t i = 0; i < pieces_.size();) {
    int n = pieces_[i];
    for (int k = 0; k < n; ++k) corners[k] = points_[static_cast<size_t>(pieces_[i + 1 + k])];
    shapes.AddPolygon(corners, n);
    i += static_cast<size_t>(n) + 1;
  }
}

}  // namespace hh
