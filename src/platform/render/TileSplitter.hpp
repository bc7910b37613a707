#pragma once
#include <vector>

#include "platform/core/Color.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

struct Mesh;

// One corner of a piece ready to draw: local position, texture coordinate in
// 0..1 (y up) and colour.
struct TiledVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// SDL's renderers clamp texture coordinates instead of wrapping them, and
// the software one has no clipping for geometry, so a repeating fill is made
// on the CPU: each triangle is cut along the repeat grid and every piece gets
// coordinates inside one repeat. Where the pieces of one repeat fill an
// upright rectangle of one colour (the inside of terrain, most of a backdrop),
// they become that rectangle: the software renderer copies those as fast as
// it copies sprites, while it fills triangles pixel by pixel.
class TileSplitter {
 public:
  // Cuts the mesh. triangles gets corner triples; rectangles gets corner
  // quadruples: top left, top right, bottom right, bottom left (local, y up).
  // Buffers are reused, so cutting again allocates nothing once warm.
  void Split(const Mesh& mesh, Vec2 offset, Vec2 scale, std::vector<TiledVertex>& triangles,
             std::vector<TiledVertex>& rectangles);
  // The mesh's triangles as they are, with its own uv (or zero).
  static void Copy(const Mesh& mesh, std::vector<TiledVertex>& out);

 private:
  struct Piece {
    int cellX;
    int cellY;
    int first;  // the piece's first corner in cut_
  };
  void Cut(const Mesh& mesh, Vec2 offset, Vec2 scale);
  void Merge(Vec2 offset, Vec2 scale, std::vector<TiledVertex>& triangles, std::vector<TiledVertex>& rectangles);

  std::vector<TiledVertex> cut_;
  std::vector<Piece> pieces_;
};

}  // namespace hh
