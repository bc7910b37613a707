/*
 * Turns a collider's outline into a triangle mesh once at Start and gives it to the object's
 * renderer and, if there is one, to a backing renderer.
 */
#include "level/TerrainFill.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Triangulator.hpp"
#include "platform/render/MeshRenderer.hpp"

namespace hh {

void TerrainFill::Start() {
  polyCol = GetComponent<PolygonCollider2D>();
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetSortingLayer(kSortingLayer);
  if (polyCol) RenderFill();
}

void TerrainFill::RenderFill() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (!renderer || !polyCol) return;
  const std::vector<Vec2>& outline = polyCol->points();
  Mesh mesh;
  mesh.vertices = outline;
  mesh.uv = outline;
  Triangulator::Triangulate(outline, mesh.triangles);
  if (backing) {
    backing->SetSortingLayer(kSortingLayer);
    backing->SetMesh(mesh);
  }
  // The mesh is moved away here, so the backing must have been served before.
  renderer->SetMesh(std::move(mesh));
}

}  // namespace hh
