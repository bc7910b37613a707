/*
 * Tests the resampler on short sample arrays whose results can be worked out by hand. The helper
 * Render wraps the real call, and the caller owns the fractional read position, which each call
 * advances. This is how a sound continues from one output buffer to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/PitchResampler.hpp"

namespace hh {
namespace {

std::vector<int16_t> Render(const std::vector<int16_t>& src, int channels, double& position, float pitch, bool loop,
                            int outFrames, bool* more = nullptr) {
  // Filled with -1 because silence is 0, so a sample the resampler failed to write shows up in the
  // comparison.
  std::vector<int16_t> out(static_cast<size_t>(outFrames) * channels, -1);
  // The source length is in frames, so six stereo samples make three frames.
  PitchResampler::Source s{src.data(), static_cast<int>(src.size()) / channels, channels};
  bool result = PitchResampler::Render(s, position, pitch, loop, out.data(), outFrames);
  if (more) *more = result;
  return out;
}

const std::vector<int16_t> kRamp = {0, 100, 200, 300, 400, 500, 600, 700};

TEST(PitchResamplerTest, PitchSetsTheReadRate) {
  struct Case {
    float pitch;
    std::vector<int16_t> expected;
  };
  // At pitch 0.5 the reads fall at 0, 0.5, 1 and 1.5, and halves are interpolated to 50 and 150.
  // Pitch 0 repeats the first frame and leaves the position alone.
  for (const Case& c : {Case{1.0f, {0, 100, 200, 300}}, Case{2.0f, {0, 200, 400, 600}},
                        Case{0.5f, {0, 50, 100, 150}}, Case{0.0f, {0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.pitch);
    double position = 0.0;
    EXPECT_EQ(Render(kRamp, 1, position, c.pitch, false, 4), c.expected);
    EXPECT_DOUBLE_EQ(position, 4.0 * c.pitch);
  }
}

TEST(PitchResamplerTest, PositionCarriesAcrossBuffersAndPitchChanges) {
  double position = 0.0;
  // Leaves the position at 3, so the next call at pitch 2 reads frames 3 and 5.
  Render(kRamp, 1, position, 1.0f, false, 3);
  EXPECT_EQ(Render(kRamp, 1, position, 2.0f, false, 2), (std::vector<int16_t>{300, 500}));
}

TEST(PitchResamplerTest, EndOfSourceIsSilenceUnlessItLoops) {
  double position = 6.0;
  bool more = true;
  EXPECT_EQ(Render(kRamp, 1, position, 1.0f, false, 4, &more), (std::vector<int16_t>{600, 700, 0, 0}));
  EXPECT_FALSE(more);

  position = 6.0;
  EXPECT_EQ(Render(kRamp, 1, position, 1.0f, true, 4, &more), (std::vector<int16_t>{600, 700, 0, 100}));
  EXPECT_TRUE(more);
  // Between the last frame and the first of a loop the two are blended.
  position = 7.5;
  // Halfway between 700 and 0 gives 350.
  EXPECT_EQ(Render(kRamp, 1, position, 1.0f, true, 1), (std::vector<int16_t>{350}));
}

TEST(PitchResamplerTest, ChannelsStayApart) {
  const std::vector<int16_t> stereo = {0, -1000, 100, -1100, 200, -1200};
  double position = 0.0;
  EXPECT_EQ(Render(stereo, 2, position, 0.5f, false, 3), (std::vector<int16_t>{0, -1000, 50, -1050, 100, -1100}));
}

}  // namespace
}  // namespace hh
