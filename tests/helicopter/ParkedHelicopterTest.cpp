// Every helicopter as the level places it on its pad, before take-off.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../session/SessionFixture.hpp"
#include "helicopter/HelicopterController.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace hh {
namespace {

constexpr int kPlainLevel = 7;
constexpr int kHelicopters = 12;
constexpr float kSettleTime = 0.25f;   // seconds the model may take to come to rest
constexpr float kWatchTime = 3.0f;     // then it must stand still this long
constexpr float kStillDegrees = 0.2f;  // of attitude, all the while

class ParkedHelicopterTest : public testing::SessionFixture {
 protected:
  ParkedHelicopterTest() { rt.AddModule(std::make_unique<PhysicsWorld>()); }
};

TEST_F(ParkedHelicopterTest, EveryModelStandsStillOnItsPad) {
  record().showTips.fill(true);
  for (int h = 0; h < kHelicopters; ++h) {
    SCOPED_TRACE("helicopter " + std::to_string(h));
    record().currentHelicopter = h;
    StartLevel(kPlainLevel);
    FramesFor(kSettleTime);
    Transform& model = helicopter->currentHelicopter->transform();
    float lowest = model.angle(), highest = lowest;
    const float startY = model.position().y;
    for (int i = 0; i < static_cast<int>(kWatchTime / kFrame); ++i) {
      Frame();
      lowest = std::min(lowest, model.angle());
      highest = std::max(highest, model.angle());
    }
    EXPECT_LT(highest - lowest, kStillDegrees) << "rocks between " << lowest << " and " << highest;
    EXPECT_NEAR(model.position().y, startY, 0.05f) << "and stays on the pad";
  }
}

}  // namespace
}  // namespace hh
