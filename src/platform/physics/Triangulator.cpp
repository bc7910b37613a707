#include "Triangulator.hpp"

#include <algorithm>
#include <cmath>

namespace hh {

namespace {

// Relative to the outline's size, so that a map drawn in pixels and one drawn
// in metres are judged alike.
constexpr float kRelativeAreaEpsilon = 1e-9f;

float Cross(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - b); }

// Strict crossing or touching of two segments; shared end points of
// neighbouring edges are the caller's business.
bool SegmentsMeet(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2, float eps) {
  float d1 = Vec2::Cross(p2 - p1, q1 - p1);
  float d2 = Vec2::Cross(p2 - p1, q2 - p1);
  float d3 = Vec2::Cross(q2 - q1, p1 - q1);
  float d4 = Vec2::Cross(q2 - q1, p2 - q1);
  if (((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps)))
    return true;
  auto onSegment = [eps](Vec2 a, Vec2 b, Vec2 p, float d) {
    if (std::fabs(d) > eps) return false;
    return p.x >= std::min(a.x, b.x) - 1e-6f && p.x <= std::max(a.x, b.x) + 1e-6f &&
           p.y >= std::min(a.y, b.y) - 1e-6f && p.y <= std::max(a.y, b.y) + 1e-6f;
  };
  return onSegment(p1, p2, q1, d1) || onSegment(p1, p2, q2, d2) || onSegment(q1, q2, p1, d3) ||
         onSegment(q1, q2, p2, d4);
}

bool SelfIntersects(const std::vector<Vec2>& v, const std::vector<int>& ring, float eps) {
  size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = v[ring[i]], b = v[ring[(i + 1) % n]];
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing edge shares a point with the first
      Vec2 c = v[ring[j]], d = v[ring[(j + 1) % n]];
      if (SegmentsMeet(a, b, c, d, eps)) return true;
    }
  }
  return false;
}

// Inclusive of the edges: a vertex lying on a would-be diagonal blocks the ear.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float eps) {
  return Vec2::Cross(b - a, p - a) >= -eps && Vec2::Cross(c - b, p - b) >= -eps &&
         Vec2::Cross(a - c, p - c) >= -eps;
}

}  // namespace

float Triangulator::SignedDoubleArea(const std::vector<Vec2>& outline) {
  float sum = 0.0f;
  size_t n = outline.size();
  for (size_t i = 0; i < n; ++i) sum += Vec2::Cross(outline[i], outline[(i + 1) % n]);
  return sum;
}

bool Triangulator::Triangulate(const std::vector<Vec2>& outline, std::vector<int>& triangles) {
  triangles.clear();
  if (outline.size() < 3) return false;

  Vec2 lo = outline[0], hi = outline[0];
  for (Vec2 p : outline) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  float extent = std::max(hi.x - lo.x, hi.y - lo.y);
  float eps = kRelativeAreaEpsilon * extent * extent;

  // Drop repeated points, including a closing point equal to the first.
  std::vector<int> ring;
  ring.reserve(outline.size());
  for (int i = 0; i < static_cast<int>(outline.size()); ++i) {
    if (!ring.empty() && outline[ring.back()] == outline[i]) continue;
    ring.push_back(i);
  }
  while (ring.size() > 1 && outline[ring.back()] == outline[ring.front()]) ring.pop_back();
  if (ring.size() < 3) return false;

  float area = 0.0f;
  for (size_t i = 0; i < ring.size(); ++i)
    area += Vec2::Cross(outline[ring[i]], outline[ring[(i + 1) % ring.size()]]);
  if (std::fabs(area) <= eps) return false;
  if (area < 0.0f) std::reverse(ring.begin(), ring.end());
  if (SelfIntersects(outline, ring, eps)) return false;

  int n = static_cast<int>(ring.size());
  std::vector<int> prev(n), next(n);
  for (int i = 0; i < n; ++i) {
    prev[i] = (i + n - 1) % n;
    next[i] = (i + 1) % n;
  }
  auto at = [&](int k) { return outline[ring[k]]; };

  int remaining = n;
  int cursor = 0;
  int sinceLastClip = 0;
  triangles.reserve(static_cast<size_t>(3 * (n - 2)));
  while (remaining > 3) {
    if (sinceLastClip > remaining) {
      triangles.clear();
      return false;
    }
    int p = prev[cursor], q = next[cursor];
    Vec2 a = at(p), b = at(cursor), c = at(q);
    float turn = Cross(a, b, c);
    bool clip = false;
    bool emit = false;
    if (std::fabs(turn) <= eps) {
      clip = true;  // a flat vertex (or a zero-width spike) adds no area
    } else if (turn > 0.0f) {
      clip = true;
      emit = true;
      for (int k = next[q]; k != p; k = next[k]) {
        if (Cross(at(prev[k]), at(k), at(next[k])) > eps) continue;  // only reflex or flat vertices can block
        Vec2 v = at(k);
        if (v == a || v == b || v == c) continue;
        if (InTriangle(v, a, b, c, eps)) {
          clip = false;
          break;
        }
      }
    }
    if (!clip) {
      cursor = q;
      ++sinceLastClip;
      continue;
    }
    if (emit) {
      triangles.push_back(ring[p]);
      triangles.push_back(ring[cursor]);
      triangles.push_back(ring[q]);
    }
    next[p] = q;
    prev[q] = p;
    --remaining;
    cursor = p;  // the neighbours' ear status may have changed
    sinceLastClip = 0;
  }
  int p = prev[cursor], q = next[cursor];
  if (Cross(at(p), at(cursor), at(q)) > eps) {
    triangles.push_back(ring[p]);
    triangles.push_back(ring[cursor]);
    triangles.push_back(ring[q]);
  }
  if (triangles.empty()) return false;
  return true;
}

}  // namespace hh
