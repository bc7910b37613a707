/*
 * Checks mesh drawing and the cutting of meshes for repeated textures. The MeshRenderer tests draw
 * a frame and read pixels; the TileSplitter tests need no runtime and examine the vertices that
 * come back. The splitter cuts a mesh along the grid of texture repeats into pieces that each lie
 * in one repeat. Pieces go to two lists, triangles with three vertices apiece and upright
 * rectangles with four.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/TileSplitter.hpp"

namespace hh::test {
namespace {

const Color kRed = Color::Hex(0xff0000);
const Color kBlue = Color::Hex(0x0000ff);
const Color kBlack = Color::Black();

// Half the cross product of two sides; the absolute value makes the winding irrelevant.
float Area(Vec2 a, Vec2 b, Vec2 c) { return std::fabs(Vec2::Cross(b - a, c - a)) * 0.5f; }

// A rectangle counts as twice the triangle of its first three corners, which holds when the
// corners are listed in order around it. Adding to i instead of subtracting from the size keeps an
// empty list from wrapping below zero.
float TotalArea(const std::vector<TiledVertex>& triangles, const std::vector<TiledVertex>& rectangles) {
  float sum = 0.0f;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    sum += Area(triangles[i].position, triangles[i + 1].position, triangles[i + 2].position);
  for (size_t i = 0; i + 3 < rectangles.size(); i += 4)
    sum += 2.0f * Area(rectangles[i].position, rectangles[i + 1].position, rectangles[i + 2].position);
  return sum;
}

class MeshRendererTest : public RenderFixture {
 protected:
  MeshRenderer* Add(Mesh mesh, Vec2 at = {}) {
    GameObject* o = rt.CreateObject("Mesh");
    o->transform().SetPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    return r;
  }
};

TEST_F(MeshRendererTest, TriangleCoversItsInsideOnly) {
  Mesh m;
  m.vertices = {{0, 0}, {4, 0}, {0, 4}};
  m.triangles = {0, 1, 2};
  // World corners are (-2, -2), (2, -2) and (-2, 2), so the long side runs along x + y = 0.
  MeshRenderer* r = Add(m, {-2, -2});
  r->material.color = kRed;
  Frame();
  EXPECT_TRUE(Near(At({-1, -1}), kRed));
  EXPECT_TRUE(Near(At({-1.5f, 1.0f}), kRed));
  EXPECT_TRUE(Near(At({1, 1}), kBlack)) << "beyond the long side";
  EXPECT_TRUE(Near(At({-2.5f, 0}), kBlack));

  // It moves and turns with its object: a quarter turn about the right angle.
  r->transform().SetAngle(90.0f);
  // The turn takes local (4, 0) to (0, 4) and (0, 4) to (-4, 0), so the triangle now lies left of
  // x = -2.
  Frame();
  EXPECT_TRUE(Near(At({-3, -1}), kRed));
  EXPECT_TRUE(Near(At({-1, -1}), kBlack));
}

TEST_F(MeshRendererTest, VertexColoursTimesMaterialColour) {
  Mesh m = Mesh::Quad({-2, -2}, {2, 2});
  m.colors.assign(4, Color{1.0f, 1.0f, 0.0f});
  MeshRenderer* r = Add(m);
  r->material.color = {1.0f, 0.5f, 1.0f};
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), {1.0f, 0.5f, 0.0f}));
}

TEST_F(MeshRendererTest, StretchedTextureFollowsTheMeshUv) {
  WriteHalves("halves.svg");
  MeshRenderer* r = Add(Mesh::Quad({-4, -2}, {4, 2}));
  r->material.texturePath = "halves.svg";
  Frame();
  EXPECT_TRUE(Near(At({-2, 0}), kRed));
  EXPECT_TRUE(Near(At({2, 0}), kBlue));
}

TEST_F(MeshRendererTest, TiledTextureRepeatsAndScrollsWithTheOffset) {
  WriteHalves("halves.svg");
  MeshRenderer* r = Add(Mesh::Quad({-4, -2}, {4, 2}));
  r->material.texturePath = "halves.svg";
  r->material.textureScale = {2, 4};  // four repeats across, one up
  // Half a repeat up lines the grid up with the quad: its bottom edge gives -2 / 4 + 0.5 = 0.
  r->material.textureOffset = {0, 0.5f};
  Frame();
  for (float x : {-3.5f, -1.5f, 0.5f, 2.5f}) {
    EXPECT_TRUE(Near(At({x, 0}), kRed)) << x;
    EXPECT_TRUE(Near(At({x + 1, 0}), kBlue)) << x;
  }
  // Half a repeat along: the colours trade places, the quad stays put.
  r->material.textureOffset = {0.5f, 0.5f};
  Frame();
  // At x = -3.5 the coordinate is now -1.75 + 0.5 = -1.25, a fraction of 0.75, which is in the
  // blue half.
  for (float x : {-3.5f, -1.5f, 0.5f, 2.5f}) {
    EXPECT_TRUE(Near(At({x, 0}), kBlue)) << x;
    EXPECT_TRUE(Near(At({x + 1, 0}), kRed)) << x;
  }
  EXPECT_TRUE(Near(At({-4.2f, 0}), kBlack));
  // Far scrolled offsets cut the same as their fraction.
  r->material.textureOffset = {1000.5f, -999.5f};
  Frame();
  EXPECT_TRUE(Near(At({-3.5f, 0}), kBlue));
}

// Every corner of a piece lies in the repeat that holds the piece's centre,
// with the texture coordinate that repeat gives it.
void ExpectInOneRepeat(const TiledVertex* corners, int count, Vec2 offset, Vec2 scale, const char* what) {
  Vec2 centre{};
  for (int k = 0; k < count; ++k) centre += corners[k].position / static_cast<float>(count);
  // The centre decides the repeat because a corner may sit on a grid line, where floor could pick
  // the neighbour. With scale 1 and no offset, a piece from 1 to 2 has centre 1.5 and repeat 1, so
  // its corner at 2 has coordinate 1, not 0.
  const Vec2 cell{std::floor(centre.x / scale.x + offset.x), std::floor(centre.y / scale.y + offset.y)};
  for (int k = 0; k < count; ++k) {
    const Vec2 p = corners[k].position;
    const Vec2 t{p.x / scale.x + offset.x - cell.x, p.y / scale.y + offset.y - cell.y};
    EXPECT_NEAR(corners[k].uv.x, t.x, 1e-3f) << what;
    EXPECT_NEAR(corners[k].uv.y, t.y, 1e-3f) << what;
  }
}

Mesh Triangle(Vec2 a, Vec2 b, Vec2 c) {
  Mesh m;
  m.vertices = {a, b, c};
  m.triangles = {0, 1, 2};
  return m;
}

TEST(TileSplitterTest, PiecesKeepTheAreaAndEachLieInOneRepeat) {
  struct Case {
    const char* what;
    Mesh mesh;
    Vec2 scale;
    Vec2 offset;
    float area;
  };
  // A square of 4 units as a fan of 8 triangles about its centre, as a
  // triangulated outline gives: most repeats are cut from several triangles.
  Mesh fan;
  fan.vertices = {{0, 0}, {-2, -2}, {0, -2}, {2, -2}, {2, 0}, {2, 2}, {0, 2}, {-2, 2}, {-2, 0}};
  // The remainder closes the fan: triangle 8 joins corner 8 back to 8 % 8 + 1 = 1.
  for (int i = 1; i <= 8; ++i) fan.triangles.insert(fan.triangles.end(), {0, i, i % 8 + 1});
  const Case cases[] = {
      {"inside one repeat", Triangle({0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}), {1, 1}, {0, 0}, 0.32f},
      {"across many", Triangle({-3.3f, -1.1f}, {7.7f, 0.4f}, {1.2f, 5.9f}), {1, 1}, {0, 0}, 35.125f},
      {"sliver", Triangle({-10, 0}, {10, 0.05f}, {10, 0}), {1.5f, 1.5f}, {0.25f, 0.75f}, 0.5f},
      {"edges on the grid", Triangle({0, 0}, {2, 0}, {0, 2}), {1, 1}, {0, 0}, 2.0f},
      {"clockwise", Triangle({0, 0}, {0, 3}, {3, 0}), {2, 0.5f}, {0.3f, 0}, 4.5f},
      {"quad off the grid", Mesh::Quad({-4, -2}, {4, 2}), {2, 4}, {0.25f, 0.5f}, 32.0f},
      {"fan", fan, {0.7f, 0.9f}, {0.1f, 0.2f}, 16.0f},
  };
  TileSplitter splitter;
  std::vector<TiledVertex> triangles, rectangles;
  for (const Case& c : cases) {
    // The lists are reused between cases while the area is checked for one case at a time, so
    // Split has to replace their contents.
    splitter.Split(c.mesh, c.offset, c.scale, triangles, rectangles);
    // Asserted, not just expected: the loops below read three or four vertices from each start.
    ASSERT_EQ(triangles.size() % 3, 0u) << c.what;
    ASSERT_EQ(rectangles.size() % 4, 0u) << c.what;
    EXPECT_NEAR(TotalArea(triangles, rectangles), c.area, 1e-3f) << c.what;
    for (size_t i = 0; i < triangles.size(); i += 3) ExpectInOneRepeat(&triangles[i], 3, c.offset, c.scale, c.what);
    for (size_t i = 0; i < rectangles.size(); i += 4) ExpectInOneRepeat(&rectangles[i], 4, c.offset, c.scale, c.what);
  }
}

TEST(TileSplitterTest, FilledRepeatsBecomeUprightRectangles) {
  TileSplitter splitter;
  std::vector<TiledVertex> triangles, rectangles;
  // Half a repeat off the grid: five columns, the end ones half wide, all upright rectangles.
  splitter.Split(Mesh::Quad({0, 0}, {4, 2}), {0.5f, 0}, {1, 1}, triangles, rectangles);
  EXPECT_TRUE(triangles.empty());
  // Cuts at x = 0.5, 1.5, 2.5 and 3.5 make five columns, in two rows.
  ASSERT_EQ(rectangles.size(), 4u * 10);
  for (size_t i = 0; i < rectangles.size(); i += 4) {
    const Vec2 tl = rectangles[i].position, tr = rectangles[i + 1].position;
    const Vec2 br = rectangles[i + 2].position, bl = rectangles[i + 3].position;
    EXPECT_TRUE(tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x && tl.y > bl.y && tr.x > tl.x)
        << "top left, top right, bottom right, bottom left";
  }

  // The inside of a triangulated outline comes out whole; only the repeats
  // its edge crosses stay triangles.
  Mesh fan;
  fan.vertices = {{0, 0}, {-3, -3}, {3, -3}, {3, 3}, {0, 3.5f}, {-3, 3}};
  for (int i = 1; i <= 5; ++i) fan.triangles.insert(fan.triangles.end(), {0, i, i % 5 + 1});
  splitter.Split(fan, {}, {1, 1}, triangles, rectangles);
  EXPECT_EQ(rectangles.size() / 4, 6u * 6) << "the 6 by 6 square below the peak";
  EXPECT_FALSE(triangles.empty());

  // A gradient cannot be one rectangle of one colour.
  Mesh shaded = Mesh::Quad({0, 0}, {2, 2});
  // Corners 0 and 3 are on the left and 1 and 2 on the right, so red equals x / 2, for example 0.5
  // along the cut at x = 1.
  shaded.colors = {Color::Black(), Color::White(), Color::White(), Color::Black()};
  splitter.Split(shaded, {}, {1, 1}, triangles, rectangles);
  EXPECT_TRUE(rectangles.empty());
  for (const TiledVertex& v : triangles) EXPECT_NEAR(v.color.r, v.position.x / 2.0f, 1e-4f) << "colour carried across cuts";
}

TEST(TileSplitterTest, BadIndicesAreSkippedNotRead) {
  Mesh m;
  m.vertices = {{0, 0}, {1, 0}, {0, 1}};
  // Three vertices allow indices 0 to 2, so 7 and -1 each spoil one triangle.
  m.triangles = {0, 1, 2, 0, 1, 7, -1, 1, 2};
  TileSplitter splitter;
  std::vector<TiledVertex> triangles, rectangles;
  // A repeat of 2 units holds the whole triangle, so the one that survives comes out uncut with 3
  // vertices.
  splitter.Split(m, {}, {2, 2}, triangles, rectangles);
  EXPECT_EQ(triangles.size(), 3u);
  // Still 3 and not 6 afterwards: Copy replaces what the list held and skips the same bad
  // triangles.
  TileSplitter::Copy(m, triangles);
  EXPECT_EQ(triangles.size(), 3u);
}

}  // namespace
}  // namespace hh::test
