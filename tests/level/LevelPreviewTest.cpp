// Pictures of built levels: the terrain fill under the road, the grass on it,
// the water in front of the sea floor. Saved where HELIHAUL_SCREENSHOT_DIR points.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/PreviewSheet.hpp"
#include "LevelStage.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace hh {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kHalfHeight = 6.0f;
constexpr Color kSky = Color::Hex(0x8fd3f4);
constexpr float kChannelTolerance = 0.08f;

bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < kChannelTolerance && std::abs(a.g - b.g) < kChannelTolerance &&
         std::abs(a.b - b.b) < kChannelTolerance;
}

class LevelPreviewTest : public testing::PreviewSheet {
 protected:
  LevelPreviewTest() {
    OpenSheet(kWidth, kHeight, kHalfHeight, kSky);
    rt.AddModule(std::make_unique<PhysicsWorld>());
    stage = std::make_unique<testing::LevelStage>(rt);
  }
  void LookAt(Vec2 centre) { camera->transform().SetPosition(centre); }

  std::unique_ptr<testing::LevelStage> stage;
};

TEST_F(LevelPreviewTest, GroundLevelsShowFillUnderTheRoadAndSkyAboveIt) {
  struct Case {
    int level;
    Vec2 view;
  };
  for (Case c : {Case{0, {28.0f, -2.0f}}, Case{0, {56.0f, -2.0f}}, Case{7, {40.0f, -2.0f}}, Case{39, {180.0f, -1.0f}},
                 Case{65, {120.0f, -2.0f}}, Case{88, {160.0f, -1.0f}}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    stage->Start(c.level);
    LookAt(c.view);
    Shoot("level" + std::to_string(c.level) + "_x" + std::to_string(static_cast<int>(c.view.x)) + ".png");
    EXPECT_FALSE(Near(PixelAt({c.view.x, -7.0f}), kSky));
    EXPECT_TRUE(Near(PixelAt({c.view.x, 3.5f}), kSky));
  }
}

TEST_F(LevelPreviewTest, WaterLevelsShowWaterBesideTheShore) {
  stage->Start(56);
  LookAt({10.0f, -2.0f});
  Shoot("level56_shore.png");
  EXPECT_FALSE(Near(PixelAt({20.0f, -5.0f}), kSky));
  LookAt({162.0f, -1.0f});
  Shoot("level56_goal.png");
  EXPECT_FALSE(Near(PixelAt({158.0f, -5.0f}), kSky));
}

// A repeat boundary of the ground (every 6 units) or the water (every 8) must
// not open a column of sky through them, at the resting zoom and zoomed out.
TEST_F(LevelPreviewTest, NoColumnOfSkyRunsThroughTheGroundOrTheWater) {
  struct Case {
    int level;
    float x;
    float depth;  // a row well inside the ground or the water
  };
  for (Case c : {Case{0, 0.0f, -5.0f}, Case{7, 23.3f, -4.6f}, Case{16, 30.0f, -4.0f}}) {
    stage->Start(c.level);
    for (float halfHeight : {5.0f, 6.37f, 9.0f, 11.8f}) {
      SCOPED_TRACE("level " + std::to_string(c.level) + ", half height " + std::to_string(halfHeight));
      camera->orthographicSize = halfHeight;
      LookAt({c.x, 0.0f});
      Shoot("seams_level" + std::to_string(c.level) + "_" + std::to_string(static_cast<int>(halfHeight * 10)) + ".png");
      const int row = static_cast<int>(camera->WorldToScreen({c.x, c.depth}).y);
      int skyPixels = 0;
      for (int x = 0; x < kWidth; ++x) skyPixels += Near(graphics->ReadPixel(x, row), kSky);
      EXPECT_EQ(skyPixels, 0);
    }
  }
}

}  // namespace
}  // namespace hh
