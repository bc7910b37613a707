/*
 * Maps a collider's circles, polygons and chains into its body's frame, leaves out those too small
 * or degenerate, and writes the rest into Box2D shapes. Begin sets the mapping and empties the
 * list, so it comes before the Add calls. Each shape is a range in the shared points_, which Fill
 * and Update read, so a Shape is of no use after the next Begin.
 */
#include "ShapeList.hpp"

#include <algorithm>
#include <cmath>

namespace hh {

namespace {

constexpr size_t kExpectedShapes = 16;
constexpr size_t kExpectedPoints = 256;
// Box2D welds corners closer than half a slop and asserts when fewer than
// three remain or the area vanishes; stay clear of both with some margin.
constexpr float kWeldDistance = b2_linearSlop;
constexpr float kMinPolygonArea = b2_linearSlop * b2_linearSlop;
constexpr float kMinRadius = 0.5f * b2_linearSlop;
// Chains assert on consecutive points closer than one slop.
constexpr float kChainMinSegment = 1.5f * b2_linearSlop;

// Shoelace sum; the absolute value makes either winding pass, including one flipped by a mirroring
// scale.
float PolygonArea(const b2Vec2* v, int n) {
  float sum = 0.0f;
  for (int i = 0; i < n; ++i) sum += b2Cross(v[i], v[(i + 1) % n]);
  return 0.5f * std::fabs(sum);
}

// Mirrors the neighbour through the end: end (0,0) with neighbour (1,0) gives (-1,0), a straight
// continuation.
b2Vec2 Ghost(const b2Vec2& end, const b2Vec2& neighbour) { return end + (end - neighbour); }

}  // namespace

ShapeList::ShapeList() {
  shapes_.reserve(kExpectedShapes);
  points_.reserve(kExpectedPoints);
}

void ShapeList::Begin(Vec2 origin, Vec2 ex, Vec2 ey) {
  shapes_.clear();
  points_.clear();
  origin_ = origin;
  ex_ = ex;
  ey_ = ey;
}

b2Vec2 ShapeList::ToBody(Vec2 p) const {
  Vec2 r = origin_ + ex_ * p.x + ey_ * p.y;
  return {r.x, r.y};
}

// The longer axis wins, so a circle stays round under uneven scale: axes of length 2 and 3 turn
// radius 0.5 into 1.5.
float ShapeList::ScaleFactor() const { return std::max(ex_.Length(), ey_.Length()); }

void ShapeList::AddCircle(Vec2 center, float radius) {
  float r = radius * ScaleFactor();
  // Written as a negation so that a NaN radius is rejected too.
  if (!(r > kMinRadius)) return;
  shapes_.push_back({Kind::Circle, static_cast<int>(points_.size()), 1, r, {}, {}});
  points_.push_back(ToBody(center));
}

void ShapeList::AddPolygon(const Vec2* points, int count, float edgeRadius) {
  if (count < 3 || count > b2_maxPolygonVertices) return;
  b2Vec2 kept[b2_maxPolygonVertices];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    b2Vec2 p = ToBody(points[i]);
    bool duplicate = false;
    // Checks against all kept corners, not just the last, so a closing point near the first is
    // dropped as well.
    for (int k = 0; k < n && !duplicate; ++k) duplicate = b2DistanceSquared(p, kept[k]) < kWeldDistance * kWeldDistance;
    if (!duplicate) kept[n++] = p;
  }
  if (n < 3 || !(PolygonArea(kept, n) > kMinPolygonArea)) return;
  shapes_.push_back({Kind::Polygon, static_cast<int>(points_.size()), n, std::max(0.0f, edgeRadius) * ScaleFactor(), {}, {}});
  points_.insert(points_.end(), kept, kept + n);
}

void ShapeList::AddChain(const Vec2* points, int count) {
  int first = static_cast<int>(points_.size());
  for (int i = 0; i < count; ++i) {
    b2Vec2 p = ToBody(points[i]);
    // The index test keeps a chain's first point from being compared with the last point of the
    // shape before it.
    if (static_cast<int>(points_.size()) > first &&
        b2DistanceSquared(p, points_.back()) < kChainMinSegment * kChainMinSegment)
      continue;
    points_.push_back(p);
  }
  int n = static_cast<int>(points_.size()) - first;
  if (n < 2) {
    // Takes back the lone point, leaving no entry in points_ that belongs to no shape.
    points_.resize(static_cast<size_t>(first));
    return;
  }
  // Box2D chains collide on one side only (to the right of the direction of
  // travel); the same points in reverse order cover the other side.
  b2Vec2 a = points_[first], a2 = points_[first + 1];
  b2Vec2 z = points_[first + n - 1], z2 = points_[first + n - 2];
  shapes_.push_back({Kind::Chain, first, n, 0.0f, Ghost(a, a2), Ghost(z, z2)});
  int reversed = static_cast<int>(points_.size());
  for (int i = n - 1; i >= 0; --i) points_.push_back(points_[first + i]);
  // Start and end swap with the direction, so the ghosts swap too.
  shapes_.push_back({Kind::Chain, reversed, n, 0.0f, Ghost(z, z2), Ghost(a, a2)});
}

void ShapeList::Fill(const Shape& s, b2CircleShape& out) const {
  out.m_p = points_[s.first];
  out.m_radius = s.radius;
}

void ShapeList::Fill(const Shape& s, b2PolygonShape& out) const {
  out.Set(&points_[s.first], s.count);
  if (s.radius > 0.0f) out.m_radius = s.radius;
}

void ShapeList::Fill(const Shape& s, b2ChainShape& out) const {
  out.CreateChain(&points_[s.first], s.count, s.prevGhost, s.nextGhost);
}

bool ShapeList::Update(const Shape& s, b2Shape& existing) const {
  switch (s.kind) {
    case Kind::Circle:
      if (existing.GetType() != b2Shape::e_circle) return false;
      Fill(s, static_cast<b2CircleShape&>(existing));
      return true;
    case Kind::Polygon:
      if (existing.GetType() != b2Shape::e_polygon) return false;
      // Fill leaves the radius alone when s.radius is 0, so without this reset a formerly rounded
      // polygon would keep its old radius.
      static_cast<b2PolygonShape&>(existing).m_radius = b2_polygonRadius;
      Fill(s, static_cast<b2PolygonShape&>(existing));
      return true;
    case Kind::Chain: {
      if (existing.GetType() != b2Shape::e_chain) return false;
      auto& chain = static_cast<b2ChainShape&>(existing);
      // The vertex array was allocated for m_count points, so only an equal count can be copied
      // over it.
      if (chain.m_count != s.count) return false;
      std::copy(points_.begin() + s.first, points_.begin() + s.first + s.count, chain.m_vertices);
      chain.m_prevVertex = s.prevGhost;
      chain.m_nextVertex = s.nextGhost;
      return true;
    }
  }
  return false;
}

}  // namespace hh
