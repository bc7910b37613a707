#pragma once
#include "Collider2D.hpp"

namespace hh {

// A disc centred on the offset. Under uneven scale it takes the larger factor.
class CircleCollider2D : public Collider2D {
 public:
  static constexpr float kDefaultRadius = 0.5f;

  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(ShapeList& shapes) const override;

 private:
  float radius_ = kDefaultRadius;
};

}  // namespace hh
