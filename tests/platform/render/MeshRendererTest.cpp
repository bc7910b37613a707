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

float Area(Vec2 a, Vec2 b, Vec2 c) { return std::fabs(Vec2::Cross(b - a, c - a)) * 0.5f; }

float TotalArea(const std::vector<TiledVertex>& v) {
  float sum = 0.0f;
  for (size_t i = 0; i + 2 < v.size(); i += 3) sum += Area(v[i].position, v[i + 1].position, v[i + 2].position);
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
  MeshRenderer* r = Add(m, {-2, -2});
  r->material.color = kRed;
  Frame();
  EXPECT_TRUE(Near(At({-1, -1}), kRed));
  EXPECT_TRUE(Near(At({-1.5f, 1.0f}), kRed));
  EXPECT_TRUE(Near(At({1, 1}), kBlack)) << "beyond the long side";
  EXPECT_TRUE(Near(At({-2.5f, 0}), kBlack));

  // It moves and turns with its object: a quarter turn about the right angle.
  r->transform().SetAngle(90.0f);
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
  r->material.textureOffset = {0, 0.5f};
  Frame();
  for (float x : {-3.5f, -1.5f, 0.5f, 2.5f}) {
    EXPECT_TRUE(Near(At({x, 0}), kRed)) << x;
    EXPECT_TRUE(Near(At({x + 1, 0}), kBlue)) << x;
  }
  // Half a repeat along: the colours trade places, the quad stays put.
  r->material.textureOffset = {0.5f, 0.5f};
  Frame();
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

TEST(TileSplitterTest, PiecesKeepTheAreaAndEachLieInOneRepeat) {
  struct Case {
    const char* what;
    std::vector<Vec2> corners;
    Vec2 scale;
    Vec2 offset;
  };
  const Case cases[] = {
      {"inside one repeat", {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}}, {1, 1}, {0, 0}},
      {"across many", {{-3.3f, -1.1f}, {7.7f, 0.4f}, {1.2f, 5.9f}}, {1, 1}, {0, 0}},
      {"sliver", {{-10, 0}, {10, 0.05f}, {10, 0}}, {1.5f, 1.5f}, {0.25f, 0.75f}},
      {"edges on the grid", {{0, 0}, {2, 0}, {0, 2}}, {1, 1}, {0, 0}},
      {"clockwise", {{0, 0}, {0, 3}, {3, 0}}, {2, 0.5f}, {0.3f, 0}},
  };
  for (const Case& c : cases) {
    Mesh m;
    m.vertices = c.corners;
    m.triangles = {0, 1, 2};
    std::vector<TiledVertex> out;
    TileSplitter::Split(m, c.offset, c.scale, out);
    ASSERT_EQ(out.size() % 3, 0u) << c.what;
    EXPECT_NEAR(TotalArea(out), Area(c.corners[0], c.corners[1], c.corners[2]), 1e-3f) << c.what;
    for (size_t i = 0; i < out.size(); i += 3) {
      // All three corners of a piece come from one repeat: uv in 0..1 and the
      // repeat index the same at the piece's centre as the uv says.
      Vec2 centre = (out[i].position + out[i + 1].position + out[i + 2].position) / 3.0f;
      Vec2 t{centre.x / c.scale.x + c.offset.x, centre.y / c.scale.y + c.offset.y};
      Vec2 cellUv{t.x - std::floor(t.x), t.y - std::floor(t.y)};
      Vec2 uv = (out[i].uv + out[i + 1].uv + out[i + 2].uv) / 3.0f;
      EXPECT_NEAR(uv.x, cellUv.x, 1e-3f) << c.what;
      EXPECT_NEAR(uv.y, cellUv.y, 1e-3f) << c.what;
      for (size_t k = 0; k < 3; ++k) {
        EXPECT_GE(out[i + k].uv.x, 0.0f);
        EXPECT_LE(out[i + k].uv.x, 1.0f);
        EXPECT_GE(out[i + k].uv.y, 0.0f);
        EXPECT_LE(out[i + k].uv.y, 1.0f);
      }
    }
  }
}

TEST(TileSplitterTest, ColoursAreCarriedAcrossCuts) {
  Mesh m;
  m.vertices = {{0, 0}, {4, 0}, {0, 1}};
  m.colors = {Color(0, 0, 0), Color(1, 1, 1), Color(0, 0, 0)};
  m.triangles = {0, 1, 2};
  std::vector<TiledVertex> out;
  TileSplitter::Split(m, {}, {1, 1}, out);
  for (const TiledVertex& v : out) EXPECT_NEAR(v.color.r, v.position.x / 4.0f, 1e-4f);
}

TEST(TileSplitterTest, BadIndicesAreSkippedNotRead) {
  Mesh m;
  m.vertices = {{0, 0}, {1, 0}, {0, 1}};
  m.triangles = {0, 1, 2, 0, 1, 7, -1, 1, 2};
  std::vector<TiledVertex> out;
  TileSplitter::Split(m, {}, {2, 2}, out);
  EXPECT_EQ(out.size(), 3u);
  TileSplitter::Copy(m, out);
  EXPECT_EQ(out.size(), 3u);
}

}  // namespace
}  // namespace hh::test
