/*
 * Builds a ground object, lets TerrainFill run for one frame and compares the resulting mesh with
 * the outline it came from. The fixture puts a known list of sorting layers in place and, given an
 * outline, adds a collider that holds it. The tests then read the layer and the mesh from the
 * renderer. Two small geometry helpers judge the triangles on their own, without asking the
 * triangulator whether a point is inside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "level/TerrainFill.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Triangulator.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/SortingLayers.hpp"

namespace hh {
namespace {

constexpr float kStep = 0.02f;

// Twice the area, without its sign, so that the winding of a triangle doesn't matter. It is
// compared with a doubled outline area, so neither side is halved.
float TriangleDoubleArea(Vec2 a, Vec2 b, Vec2 c) { return std::fabs(Vec2::Cross(b - a, c - a)); }

// Casts a ray from p to the right and flips the answer at each edge it crosses, so an odd count
// means inside. In the valley outlines the point (0, 0) meets the edges at x = 1.6 and x = 10, two
// flips, and is rightly outside.
bool Inside(const std::vector<Vec2>& outline, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 a = outline[i], b = outline[j];
    // The first test fails for a horizontal edge, so the division never has b.y equal to a.y.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

class TerrainFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The layer list outlives a single test, so it is kept here and put back in TearDown.
    saved_ = SortingLayers::names();
    SortingLayers::Set({"Background", "Terrain", "Default"});
  }
  void TearDown() override { SortingLayers::Set(saved_); }

  MeshRenderer* MakeTerrain(const std::vector<Vec2>* outline) {
    GameObject* ground = rt.CreateObject("ground");
    if (outline) ground->AddComponent<PolygonCollider2D>()->SetPoints(*outline);
    auto* renderer = ground->AddComponent<MeshRenderer>();
    ground->AddComponent<TerrainFill>();
    rt.Frame(kStep);
    return renderer;
  }

  Runtime rt;
  PhysicsWorld* world = rt.AddModule(std::make_unique<PhysicsWorld>());

 private:
  std::vector<std::string> saved_;
};

struct OutlineCase {
  const char* name;
  std::vector<Vec2> outline;
};

// The triangles must cover exactly the inside: their areas add up to the
// outline's, and none of them pokes outside (which a wrong fill of a valley does).
TEST_F(TerrainFillTest, MeshHasTheOutlineItsOwnUvAndFillsExactlyTheInside) {
  const std::vector<OutlineCase> cases = {
      {"convex bank", {{0, -5}, {12, -5}, {12, 1}, {0, 2.5f}}},
      {"concave valley", {{-10, -6}, {10, -6}, {10, 3}, {4, 3}, {0, -2}, {-4, 3}, {-10, 3}}},
      {"clockwise valley", {{-10, 3}, {-4, 3}, {0, -2}, {4, 3}, {10, 3}, {10, -6}, {-10, -6}}},
  };
  for (const OutlineCase& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshRenderer* renderer = MakeTerrain(&c.outline);
    const Mesh& mesh = renderer->mesh();
    EXPECT_EQ(renderer->sortingLayer(), TerrainFill::kSortingLayer);
    EXPECT_EQ(mesh.vertices, c.outline);
    EXPECT_EQ(mesh.uv, c.outline);
    // A simple outline of n corners splits into n - 2 triangles: 4 corners give 6 indices, 7
    // corners give 15.
    ASSERT_EQ(mesh.triangles.size(), 3 * (c.outline.size() - 2));
    float covered = 0.0f;
    for (size_t t = 0; t < mesh.triangles.size(); t += 3) {
      const Vec2 a = mesh.vertices[mesh.triangles[t]], b = mesh.vertices[mesh.triangles[t + 1]],
                 d = mesh.vertices[mesh.triangles[t + 2]];
      covered += TriangleDoubleArea(a, b, d);
      // The centroid lies well within its triangle, so the check doesn't hang on points that sit
      // on an edge.
      EXPECT_TRUE(Inside(c.outline, (a + b + d) / 3.0f)) << "triangle " << t / 3 << " lies outside";
    }
    // Both sides are doubled areas; the convex bank covers 81 square units and gives 162.
    EXPECT_NEAR(covered, std::fabs(Triangulator::SignedDoubleArea(c.outline)), 1e-3f);
  }
}

TEST_F(TerrainFillTest, WithoutAColliderTheLayerIsSetAndNoMeshMade) {
  const MeshRenderer* renderer = MakeTerrain(nullptr);
  EXPECT_EQ(renderer->sortingLayer(), TerrainFill::kSortingLayer);
  EXPECT_TRUE(renderer->mesh().empty());
}

}  // namespace
}  // namespace hh
