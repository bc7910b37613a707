/*
 * Supplies one disc at the local origin, since the base class's frame already includes the offset;
 * negative radii become 0.
 */
#include "CircleCollider2D.hpp"

#include <algorithm>

#include "ShapeList.hpp"

namespace hh {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = std::max(radius, 0.0f);
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeList& shapes) const { shapes.AddCircle({0.0f, 0.0f}, radius_); }

}  // namespace hh
