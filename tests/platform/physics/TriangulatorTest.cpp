/*
 * Checks that outlines are cut into triangles and that triangles are merged into convex pieces.
 * Results are lists of corner indices, so the tests look the points up again and judge them by
 * geometry instead of by a fixed list. Matching areas show that the outline is covered, while the
 * sign of the cross product shows winding and convexity. Bad outlines must be refused with an
 * empty result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/ConvexPartition.hpp"
#include "platform/physics/Triangulator.hpp"

namespace hh {
namespace {

float TriangleArea(const std::vector<Vec2>& p, int a, int b, int c) {
  // Positive when a, b, c run counterclockwise and zero when they lie on one line: (0,0), (1,0),
  // (0,1) gives 0.5.
  return 0.5f * Vec2::Cross(p[b] - p[a], p[c] - p[a]);
}

// A valley between two hills: the kind of terrain profile the game closes off
// into a solid outline.
const std::vector<Vec2> kValley = {{0, 0}, {10, 0}, {10, 6}, {8, 6}, {7, 2}, {5, 1}, {3, 2}, {2, 6}, {0, 6}};

struct Outline {
  std::string name;
  std::vector<Vec2> points;
  size_t maxTriangles;  // corners minus two; fewer when flat corners are skipped
};

class TriangulatorCases : public ::testing::TestWithParam<Outline> {};

TEST_P(TriangulatorCases, CoversTheOutlineWithCounterClockwiseTriangles) {
  const Outline& o = GetParam();
  std::vector<int> tris;
  ASSERT_TRUE(Triangulator::Triangulate(o.points, tris));
  ASSERT_EQ(tris.size() % 3, 0u);
  // Only an upper bound is checked. The valley has 9 corners and so at most 7 triangles, while the
  // 7 entries of repeatedPoints hold just 4 different corners and allow 2.
  EXPECT_LE(tris.size() / 3, o.maxTriangles);
  float sum = 0.0f;
  for (size_t i = 0; i < tris.size(); i += 3) {
    // The indices are checked with ASSERT because the next line uses them to read the points.
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(tris[i + k] >= 0 && tris[i + k] < static_cast<int>(o.points.size()));
    float area = TriangleArea(o.points, tris[i], tris[i + 1], tris[i + 2]);
    EXPECT_GT(area, 0.0f) << "triangle " << i / 3 << " is clockwise or flat";
    sum += area;
  }
  // Equal areas with no triangle outside would not hold if any two overlapped.
  EXPECT_NEAR(sum, std::fabs(Triangulator::SignedDoubleArea(o.points)) * 0.5f, 1e-3f);
}

std::vector<Vec2> Reversed(std::vector<Vec2> v) { return {v.rbegin(), v.rend()}; }

INSTANTIATE_TEST_SUITE_P(
    Outlines, TriangulatorCases,
    ::testing::Values(Outline{"convexHexagon", {{2, 0}, {1, 1.7f}, {-1, 1.7f}, {-2, 0}, {-1, -1.7f}, {1, -1.7f}}, 4},
                      Outline{"valley", kValley, kValley.size() - 2},
                      Outline{"clockwiseValley", Reversed(kValley), kValley.size() - 2},
                      Outline{"clockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2},
                      Outline{"collinearPointsOnEdges", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, 6},
                      Outline{"collinearRunInValley", {{0, 0}, {3, 0}, {6, 0}, {6, 4}, {4, 4}, {3, 1}, {2, 4}, {0, 4}}, 6},
                      Outline{"repeatedPoints", {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}, 2}),
    [](const auto& info) { return info.param.name; });

TEST(TriangulatorTest, RefusesWhatItCannotClip) {
  // The bow tie's two halves wind opposite ways and its signed area is 0. The last outline has a
  // double area of 12, so a test for zero area would not be enough to refuse it.
  const std::vector<std::vector<Vec2>> bad = {
      {{0, 0}, {1, 1}},                          // too few points
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}},          // all on one line
      {{0, 0}, {2, 2}, {2, 0}, {0, 2}},          // a bow tie crosses itself
      {{0, 0}, {4, 0}, {4, 4}, {2, -1}, {0, 4}}, // an edge cuts back through the base
  };
  for (const auto& outline : bad) {
    // Filled beforehand, so the test also shows that a refusal clears what the caller passed in.
    std::vector<int> tris = {7, 7, 7};
    EXPECT_FALSE(Triangulator::Triangulate(outline, tris)) << outline.size() << " points";
    EXPECT_TRUE(tris.empty());
  }
}

TEST(ConvexPartitionTest, MergesTrianglesIntoConvexPiecesWithinTheCornerLimit) {
  // A comb: concave and with more corners than one physics polygon may have.
  std::vector<Vec2> comb = {{0, 0}, {12, 0}, {12, 3}};
  // Six passes add a notch and a tip each. With the 3 starting points that makes 15 corners, and
  // the last tip is (0, 3).
  for (int x = 11; x >= 1; x -= 2) {
    comb.push_back({static_cast<float>(x), 1});
    comb.push_back({static_cast<float>(x - 1), 3});
  }
  std::vector<int> tris, pieces;
  ASSERT_TRUE(Triangulator::Triangulate(comb, tris));
  constexpr int kMaxCorners = 8;
  ConvexPartition::Merge(comb, tris, kMaxCorners, pieces);

  float area = 0.0f;
  int count = 0;
  // Each piece is stored as its corner count followed by that many indices. In 3, a, b, c, 4, ...
  // the next piece starts at i = 0 + 3 + 1 = 4.
  for (size_t i = 0; i < pieces.size(); i += static_cast<size_t>(pieces[i]) + 1, ++count) {
    int n = pieces[i];
    ASSERT_GE(n, 3);
    ASSERT_LE(n, kMaxCorners);
    std::vector<Vec2> piece;
    for (int k = 0; k < n; ++k) piece.push_back(comb[pieces[i + 1 + k]]);
    // Two successive edges must turn left or go straight on. The small negative tolerance admits
    // rounding at flat corners, and the modulo closes the ring.
    for (int k = 0; k < n; ++k)
      EXPECT_GE(Vec2::Cross(piece[(k + 1) % n] - piece[k], piece[(k + 2) % n] - piece[(k + 1) % n]), -1e-5f)
          << "piece " << count << " is not convex at corner " << k;
    area += Triangulator::SignedDoubleArea(piece) * 0.5f;
  }
  // The zigzag top averages a height of 2 over a width of 12, so the pieces must add up to 24.
  EXPECT_NEAR(area, Triangulator::SignedDoubleArea(comb) * 0.5f, 1e-3f);
  // Unmerged triangles would pass every check above, so at least one merge is demanded here.
  EXPECT_LT(static_cast<size_t>(count), tris.size() / 3) << "nothing was merged";
}

}  // namespace
}  // namespace hh
