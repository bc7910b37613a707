#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PlayedLevel.hpp"

namespace hh {
namespace {

// High over level 0's road, clear of everything.
constexpr Vec2 kHoverAt{20.0f, 3.0f};
// The tops of the loads, from their middles, by template index: each is
// caught with its top just inside the hook's area.
constexpr float kHalfHeights[] = {1.0f, 0.5f, 0.5f, 0.3f, 0.5f, 0.45f};
constexpr float kIntoHook = 0.1f;

// What a player expects of a loaded helicopter: it hovers hands-off, it
// leans into a full stick without tipping over, and it is steady again soon
// after the stick is let go.
constexpr float kMaxSink = 0.05f;      // units a second, hands-off
constexpr float kMaxTilt = 15.0f;      // degrees, at full stick
constexpr float kSettleTime = 1.5f;    // seconds after letting go
constexpr float kSteady = 1.5f;        // degrees from where it comes to rest
constexpr double kHoldStill = 1.0;     // seconds before the hover is measured
constexpr double kHoverTime = 2.0;
constexpr double kFullStickTime = 3.0;
constexpr double kAfterTime = 4.0;

class LoadedFlightTest : public testing::PlayedLevel {
 protected:
  // Level 0 with helicopter 0, and the level's load of that template caught
  // on the hook high in the air.
  void CatchLoad(int index) {
    Play(0);
    PutHelicopter(kHoverAt);
    PlaceLoad(index, HookArea() - Vec2{0.0f, kHalfHeights[index] - kIntoHook});
    helicopter->TakeLoadButton();
    for (int i = 0; i < 10 && !helicopter->loadJoint->enabled(); ++i) Frame();
  }
};

TEST_F(LoadedFlightTest, EveryLoadHoversLeansLittleAndSettlesSoon) {
  for (int index = 0; index < 6; ++index) {
    SCOPED_TRACE("load " + std::to_string(index));
    for (float side : {1.0f, -1.0f}) {
      CatchLoad(index);
      ASSERT_TRUE(helicopter->loadJoint->enabled());
      FramesFor(kHoldStill);
      const float y0 = Heli().position().y;
      FramesFor(kHoverTime);
      EXPECT_LT((y0 - Heli().position().y) / kHoverTime, kMaxSink) << "sinks hands-off";

      Stick({side, 0.0f});
      float worst = 0.0f;
      for (int i = 0; i < static_cast<int>(kFullStickTime / kFrame); ++i) {
        Frame();
        worst = std::max(worst, std::fabs(Tilt()));
      }
      EXPECT_LT(worst, kMaxTilt) << "at full stick " << side;

      Stick({});
      std::vector<float> after;
      for (int i = 0; i < static_cast<int>(kAfterTime / kFrame); ++i) {
        Frame();
        after.push_back(Tilt());
      }
      size_t lastUnsteady = 0;
      for (size_t i = 0; i < after.size(); ++i)
        if (std::fabs(after[i] - after.back()) > kSteady) lastUnsteady = i + 1;
      EXPECT_LT(lastUnsteady * kFrame, kSettleTime) << "settles after letting go of " << side;
      EXPECT_LT(std::fabs(after.back()), kMaxTilt);
    }
  }
}

}  // namespace
}  // namespace hh
