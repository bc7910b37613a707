#pragma once
#include <vector>

#include "Collider2D.hpp"

namespace hh {

// An outline in local space, convex or not, drawn in either direction. Concave
// or many-cornered outlines are split into convex pieces Box2D can take; an
// outline that crosses itself gives no shape (`valid()` reads false).
class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();

  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  bool valid() const { return !pieces_.empty(); }
  int pieceCount() const;

 protected:
  void BuildShapes(ShapeList& shapes) const override;

 private:
  void Split();

  std::vector<Vec2> points_;
  std::vector<int> pieces_;  // count, then that many indices, for each piece
};

}  // namespace hh
