/*
 * Describes a rectangle as one four-cornered polygon, clamps negative settings to 0 and has the
 * base class rebuild after each change.
 */
#include "BoxCollider2D.hpp"

#include <algorithm>

#include "ShapeList.hpp"

namespace hh {

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  edgeRadius_ = std::max(radius, 0.0f);
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeList& shapes) const {
  Vec2 h = size_ * 0.5f;
  // Counter-clockwise from the lower left; size {2, 1} gives x ±1, y ±0.5.
  const Vec2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  shapes.AddPolygon(corners, 4, edgeRadius_);
}

}  // namespace hh
