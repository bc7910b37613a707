/*
 * Keeps a list of local points, by default a flat line one unit long centred on the origin, and
 * builds the collider's shape as a chain through them.
 */
#include "EdgeCollider2D.hpp"

#include "ShapeList.hpp"

namespace hh {

namespace {
constexpr float kDefaultHalfLength = 0.5f;
}

EdgeCollider2D::EdgeCollider2D() : points_{{-kDefaultHalfLength, 0.0f}, {kDefaultHalfLength, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeList& shapes) const {
  shapes.AddChain(points_.data(), static_cast<int>(points_.size()));
}

}  // namespace hh
