#pragma once
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Vec2.hpp"

namespace hh {

// The shapes of one collider, expressed in its body's frame and checked
// against what Box2D accepts (its asserts are live in the packaged library).
// Colliders describe themselves in their own local space; the list maps each
// point through the collider-to-body placement given to Begin.
class ShapeList {
 public:
  enum class Kind { Circle, Polygon, Chain };
  struct Shape {
    Kind kind;
    int first;  // into points()
    int count;
    float radius;
    b2Vec2 prevGhost;  // chains only: virtual neighbours so the ends collide like straight edges
    b2Vec2 nextGhost;
  };

  ShapeList();

  // p_body = origin + ex * p.x + ey * p.y
  void Begin(Vec2 origin, Vec2 ex, Vec2 ey);
  void AddCircle(Vec2 center, float radius);
  // Convex, at most b2_maxPolygonVertices points, any winding.
  void AddPolygon(const Vec2* points, int count, float edgeRadius = 0.0f);
  // An open polyline that collides on both sides.
  void AddChain(const Vec2* points, int count);

  const std::vector<Shape>& shapes() const { return shapes_; }
  const std::vector<b2Vec2>& points() const { return points_; }

  void Fill(const Shape& s, b2CircleShape& out) const;
  void Fill(const Shape& s, b2PolygonShape& out) const;
  void Fill(const Shape& s, b2ChainShape& out) const;
  // Rewrites an existing Box2D shape in place; false when the kinds or
  // vertex counts differ and the fixture has to be made anew.
  bool Update(const Shape& s, b2Shape& existing) const;

 private:
  b2Vec2 ToBody(Vec2 p) const;
  float ScaleFactor() const;

  std::vector<Shape> shapes_;
  std::vector<b2Vec2> points_;
  Vec2 origin_;
  Vec2 ex_{1.0f, 0.0f};
  Vec2 ey_{0.0f, 1.0f};
};

}  // namespace hh
