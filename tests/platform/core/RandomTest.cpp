/*
 * Tests the shared random generator by its promises about ranges. Every test seeds it first, so
 * the draws and the counts repeat from run to run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.hpp"

namespace hh {
namespace {

TEST(RandomTest, SameSeedSameDraws) {
  Random::Seed(42);
  std::vector<float> a;
  for (int i = 0; i < 20; ++i) a.push_back(Random::Range(-3.0f, 7.0f));
  Random::Seed(42);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a[i], Random::Range(-3.0f, 7.0f));
}

TEST(RandomTest, FloatRangesIncludeBothEndsAndStayInside) {
  Random::Seed(7);
  // Each end comes up about once in 2^24 draws.
  bool sawMin = false, sawMax = false;
  // The cap is 16 times the roughly 2^24 draws one end needs, and the loop stops once both ends
  // were seen.
  for (int i = 0; i < (1 << 28) && !(sawMin && sawMax); ++i) {
    float v = Random::Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sawMin |= v == 0.0f;
    sawMax |= v == 1.0f;
  }
  EXPECT_TRUE(sawMin);
  EXPECT_TRUE(sawMax);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, TruncatedIndexDrawsCoverTheRange) {
  Random::Seed(3);
  std::vector<int> seen(10, 0);
  for (int i = 0; i < 10000; ++i) {
    int k = static_cast<int>(Random::Range(0.0f, 9.0f));
    ASSERT_GE(k, 0);
    ASSERT_LE(k, 9);  // 9 itself only on an exact hit of the upper end
    ++seen[static_cast<size_t>(k)];
  }
  // Ten thousand draws over nine whole numbers give about 1111 each, so 800 leaves room for
  // chance. Index 9 is left out as it hardly ever comes up.
  for (int k = 0; k < 9; ++k) EXPECT_GT(seen[static_cast<size_t>(k)], 800) << k;
}

TEST(RandomTest, IntegerRangesExcludeTheirUpperEnd) {
  Random::Seed(5);
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 1000; ++i) ++seen[static_cast<size_t>(Random::RangeInt(0, 4))];
  // About 250 are expected for each. A drawn 4 would index past the vector.
  for (int n : seen) EXPECT_GT(n, 150);
  // An empty range gives its lower end.
  EXPECT_EQ(Random::RangeInt(3, 3), 3);
}

}  // namespace
}  // namespace hh
