#pragma once
#include "Collider2D.hpp"

namespace hh {

// A rectangle centred on the offset; a positive edge radius rounds its corners
// (and grows it by that much on every side).
class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

 protected:
  void BuildShapes(ShapeList& shapes) const override;

 private:
  Vec2 size_{1.0f, 1.0f};
  float edgeRadius_ = 0.0f;
};

}  // namespace hh
