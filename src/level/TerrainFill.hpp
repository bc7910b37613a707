#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class MeshRenderer;
class PolygonCollider2D;

// Draws a terrain object from its own collision outline, so that the ground
// the player sees is always exactly the ground things hit. The mesh is built
// once at start; an outline changed later is not redrawn.
class TerrainFill : public Component {
 public:
  static constexpr const char* kSortingLayer = "Terrain";

  Ref<PolygonCollider2D> polyCol;  // looked up on this object at start
  // Scene: a plain fill in the picture's ground colour, drawn just under the
  // picture with the same outline. Where the renderer rounds two neighbouring
  // repeats of the picture apart by a pixel, the gap shows ground, not sky.
  Ref<MeshRenderer> backing;

  void Start() override;
  // Fills the object's mesh renderer with the inside of the outline: one
  // vertex per outline point, each carrying its own local point as uv, so a
  // tiled ground texture lines up across neighbouring terrain pieces.
  void RenderFill();
};

}  // namespace hh
