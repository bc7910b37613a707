#pragma once
#include <vector>

#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/TileSplitter.hpp"

namespace hh {

// A mesh drawn at its object's world pose, filled by a material. A repeating
// fill is cut into pieces along the repeat grid (TileSplitter) when the mesh
// or the material's tiling changes, so terrain costs one cut when a level is
// built and a scrolling backdrop a cut of its few triangles per change.
class MeshRenderer : public Renderer {
 public:
  Material material;

  void SetMesh(Mesh mesh);
  const Mesh& mesh() const { return mesh_; }
  // Pieces ready to draw, in local space (after cutting when tiled):
  // corner triples, and upright rectangles as corner quadruples.
  const std::vector<TiledVertex>& triangles();
  const std::vector<TiledVertex>& rectangles();

  bool Draw(DrawContext& context) override;

 private:
  void Rebuild();
  bool NeedsRebuild() const;

  Mesh mesh_;
  TileSplitter splitter_;
  std::vector<TiledVertex> triangles_;
  std::vector<TiledVertex> rectangles_;
  Vec2 localMin_{};
  Vec2 localMax_{};
  bool dirty_ = true;
  bool builtTiled_ = false;
  Vec2 builtOffset_{};
  Vec2 builtScale_{};
};

}  // namespace hh
