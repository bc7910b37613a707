#pragma once
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

// Triangles in an object's local space. uv and colors are optional; when
// present they have one entry per vertex.
struct Mesh {
  std::vector<Vec2> vertices;
  std::vector<int> triangles;  // index triples, either winding
  std::vector<Vec2> uv;        // 0..1 from the bottom left of the texture
  std::vector<Color> colors;

  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  bool empty() const { return triangles.size() < 3 || vertices.empty(); }

  // A rectangle from min to max, two triangles, uv covering the texture once.
  static Mesh Quad(Vec2 min, Vec2 max) {
    Mesh m;
    m.vertices = {min, {max.x, min.y}, max, {min.x, max.y}};
    m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    return m;
  }
};

}  // namespace hh
