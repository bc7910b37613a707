#pragma once
#include <vector>

#include "Collider2D.hpp"

namespace hh {

// An open line of connected segments in local space that collides on both
// sides, e.g. a terrain surface. It has no area, so it never weighs anything
// and never contains a point.
class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D();

  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildShapes(ShapeList& shapes) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace hh
