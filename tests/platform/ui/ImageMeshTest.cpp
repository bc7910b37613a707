#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/ui/ImageMesh.hpp"

namespace hh {
namespace {

constexpr float kTolerance = 1e-3f;
constexpr Rect kWhole{0.0f, 0.0f, 1.0f, 1.0f};

float Area(const std::vector<UiVertex>& v) {
  float sum = 0.0f;
  for (size_t i = 0; i + 2 < v.size(); i += 3)
    sum += std::fabs(Vec2::Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position)) * 0.5f;
  return sum;
}

struct RadialCase {
  float amount;
  float originDegrees;
  bool clockwise;
  Vec2 quadrantSign;  // every vertex lies on this side of the centre (0: either)
};
void PrintTo(const RadialCase& c, std::ostream* os) {
  *os << c.amount << " from " << c.originDegrees << (c.clockwise ? " cw" : " ccw");
}

class RadialFillTest : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFillTest, CoversItsShareOfTheDialOnTheRightSide) {
  const RadialCase c = GetParam();
  ImageMesh mesh;
  const Rect square{-50.0f, -50.0f, 100.0f, 100.0f};
  mesh.EmitRadial(square, kWhole, c.amount, c.originDegrees, c.clockwise, Affine2{}, Color::White());
  // On a square, sweeps of whole eighths cover exactly that share of the area.
  EXPECT_NEAR(Area(mesh.vertices()), c.amount * 100.0f * 100.0f, 0.5f);
  for (const UiVertex& v : mesh.vertices()) {
    EXPECT_GE(v.position.x * c.quadrantSign.x, -kTolerance);
    EXPECT_GE(v.position.y * c.quadrantSign.y, -kTolerance);
    // Texture coordinates follow the position over the picture.
    EXPECT_NEAR(v.uv.x, (v.position.x + 50.0f) / 100.0f, kTolerance);
    EXPECT_NEAR(v.uv.y, (v.position.y + 50.0f) / 100.0f, kTolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, RadialFillTest,
                         ::testing::Values(RadialCase{0.125f, 0.0f, true, {1, 1}},
                                           RadialCase{0.25f, 0.0f, true, {1, 1}},
                                           RadialCase{0.25f, 0.0f, false, {-1, 1}},
                                           RadialCase{0.25f, 180.0f, true, {-1, -1}},
                                           RadialCase{0.5f, 90.0f, true, {0, -1}},
                                           RadialCase{0.875f, 0.0f, true, {0, 0}},
                                           RadialCase{1.0f, 0.0f, true, {0, 0}},
                                           RadialCase{0.0f, 0.0f, true, {0, 0}}));

TEST(ImageMeshTest, SlicedFrameKeepsCornersAndShrinksThemWhenTooSmall) {
  ImageMesh mesh;
  mesh.AddSliced({0.0f, 0.0f, 300.0f, 100.0f}, 30.0f, {120.0f, 120.0f});
  ASSERT_EQ(mesh.quads().size(), 9u);
  const ImageMesh::Quad& corner = mesh.quads()[0];
  EXPECT_EQ(corner.position(), (Rect{0.0f, 0.0f, 30.0f, 30.0f}));
  EXPECT_NEAR(corner.uv().width, 0.25f, kTolerance);
  const ImageMesh::Quad& middle = mesh.quads()[4];
  EXPECT_EQ(middle.position(), (Rect{30.0f, 30.0f, 240.0f, 40.0f}));
  EXPECT_NEAR(middle.uv().x, 0.25f, kTolerance);
  EXPECT_NEAR(middle.uv().width, 0.5f, kTolerance);

  mesh.Clear();
  mesh.AddSliced({0.0f, 0.0f, 40.0f, 100.0f}, 30.0f, {120.0f, 120.0f});
  // The middle column has no width left and is dropped.
  ASSERT_EQ(mesh.quads().size(), 6u);
  EXPECT_NEAR(mesh.quads()[0].position().width, 20.0f, kTolerance);
  EXPECT_NEAR(mesh.quads()[0].position().height, 30.0f, kTolerance);
}

// Pieces side by side must hold the very same number for the edge they share,
// picture included: a last-digit difference can put them on different pixel
// lines. Pieces kept as corner and size would fail on the last frame, where
// x + width comes back a last digit away from the next piece's x.
TEST(ImageMeshTest, SlicedPiecesShareTheirEdgesExactly) {
  const Rect frames[] = {
      {0.1f, 0.3f, 401.7f, 263.1f}, {700.45f, 520.15f, 80.9f, 80.7f}, {-311.89f, -196.76f, 432.9f, 245.7f}};
  for (const Rect& frame : frames) {
    ImageMesh mesh;
    mesh.AddSliced(frame, 37.4f, {120.0f, 110.0f});
    // Cuts into the outer pieces only, so that all nine stay.
    mesh.ClipLinear(frame, false, false, 0.97f);
    mesh.ClipLinear(frame, true, true, 0.96f);
    int shared = 0;
    for (const ImageMesh::Quad& a : mesh.quads()) {
      for (const ImageMesh::Quad& b : mesh.quads()) {
        const bool sameRow = a.min.y == b.min.y && a.max.y == b.max.y;
        const bool sameColumn = a.min.x == b.min.x && a.max.x == b.max.x;
        if (sameRow && std::fabs(a.max.x - b.min.x) < kTolerance) {
          EXPECT_EQ(a.max.x, b.min.x);
          EXPECT_EQ(a.uvMax.x, b.uvMin.x);
          ++shared;
        }
        if (sameColumn && std::fabs(a.max.y - b.min.y) < kTolerance) {
          EXPECT_EQ(a.max.y, b.min.y);
          EXPECT_EQ(a.uvMax.y, b.uvMin.y);
          ++shared;
        }
      }
    }
    EXPECT_EQ(shared, 12) << "the inner edges of a three by three grid";
    mesh.EmitQuads(Affine2::TRS({5.5f, 7.25f}, 30.0f, {0.93f, 0.93f}), Color::White());
    // Turned and scaled, the grid still has only its sixteen corners.
    std::vector<Vec2> corners;
    for (const UiVertex& v : mesh.vertices())
      if (std::find(corners.begin(), corners.end(), v.position) == corners.end()) corners.push_back(v.position);
    EXPECT_EQ(corners.size(), 16u);
  }
}

TEST(ImageMeshTest, LinearFillCutsQuadsAndTheirPicture) {
  ImageMesh mesh;
  const Rect bar{0.0f, 0.0f, 300.0f, 100.0f};
  mesh.AddSliced(bar, 30.0f, {120.0f, 120.0f});
  mesh.ClipLinear(bar, false, false, 0.05f);  // 15 units: half of the left column
  ASSERT_EQ(mesh.quads().size(), 3u);
  for (const auto& q : mesh.quads()) {
    EXPECT_NEAR(q.max.x, 15.0f, kTolerance);
    EXPECT_NEAR(q.uvMax.x, 0.125f, kTolerance);
  }

  mesh.Clear();
  mesh.AddQuad(bar, kWhole);
  mesh.ClipLinear(bar, true, true, 0.25f);  // the top quarter
  ASSERT_EQ(mesh.quads().size(), 1u);
  EXPECT_EQ(mesh.quads()[0].position(), (Rect{0.0f, 75.0f, 300.0f, 25.0f}));
  EXPECT_EQ(mesh.quads()[0].uv(), (Rect{0.0f, 0.75f, 1.0f, 0.25f}));
  mesh.EmitQuads(Affine2::Translation({10.0f, 20.0f}), Color::White());
  EXPECT_EQ(mesh.vertices().size(), 6u);
  EXPECT_NEAR(Area(mesh.vertices()), 300.0f * 25.0f, 0.5f);
  EXPECT_NEAR(mesh.vertices()[0].position.y, 95.0f, kTolerance);
}

}  // namespace
}  // namespace hh
