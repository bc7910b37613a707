#pragma once
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

struct Mesh;

// One corner of a triangle ready to draw: local position, texture coordinate
// in 0..1 (y up) and colour.
struct TiledVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// SDL's renderers clamp texture coordinates instead of wrapping them, and
// the software one has no clipping for geometry, so a repeating fill is made
// on the CPU: each triangle is cut along the repeat grid and every piece gets
// coordinates inside one repeat. Done when the mesh or its tiling changes.
class TileSplitter {
 public:
  // Triangles of the mesh cut into pieces that each lie in one repeat.
  static void Split(const Mesh& mesh, Vec2 offset, Vec2 scale, std::vector<TiledVertex>& out);
  // The mesh's triangles as they are, with its own uv (or zero).
  static void Copy(const Mesh& mesh, std::vector<TiledVertex>& out);
};

}  // namespace hh
