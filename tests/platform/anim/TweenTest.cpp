/*
 * Checks the easing curves at both ends and halfway, and that Lerp does not clamp its factor.
 */
#include <gtest/gtest.h>

#include "platform/anim/Tween.hpp"

namespace hh {
namespace {

TEST(TweenTest, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
  struct Case {
    const char* name;
    float (*curve)(float);
    float atHalf;
  };
  for (Case c : {Case{"EaseOutBack", Tween::EaseOutBack, 1.0876975f}, Case{"EaseInOutQuad", Tween::EaseInOutQuad, 0.5f},
                 Case{"EaseOutBounce", Tween::EaseOutBounce, 0.765625f}}) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.curve(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(c.curve(1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(c.curve(0.5f), c.atHalf, 1e-5f);
  }
  // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875.
  EXPECT_NEAR(Tween::EaseInOutQuad(0.25f), 1.0f - Tween::EaseInOutQuad(0.75f), 1e-6f);
  // The bounce touches the ground between its falls.
  EXPECT_NEAR(Tween::EaseOutBounce(1.0f / Tween::kBounceSpan), 1.0f, 1e-5f);
}

TEST(TweenTest, LerpFollowsAnOvershoot) {
  Vec2 from{0.0f, -4.0f};
  Vec2 to{2.0f, 0.0f};
  EXPECT_EQ(Tween::Lerp(from, to, 0.5f), Vec2(1.0f, -2.0f));
  // A quarter past the target: x = 0 + 2 * 1.25 and y = -4 + 4 * 1.25. Curves like EaseOutBack go
  // above 1, and clamping would cut off their overshoot.
  Vec2 past = Tween::Lerp(from, to, 1.25f);
  EXPECT_FLOAT_EQ(past.x, 2.5f);
  EXPECT_FLOAT_EQ(past.y, 1.0f);
}

}  // namespace
}  // namespace hh
