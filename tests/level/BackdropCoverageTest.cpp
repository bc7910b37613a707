// The level's backdrops as the game scene builds them, at the heights, zooms
// and screen shapes the helicopter can bring about.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "../session/SessionFixture.hpp"
#include "helicopter/HelicopterController.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"

namespace hh {
namespace {

// Nothing in the scene is drawn in this colour: where it shows, the view sees
// past every backdrop.
constexpr Color kHole = Color::Hex(0xff00ff);
constexpr float kChannelTolerance = 0.1f;
// The helicopter coasts this far above the flight ceiling and past either border.
constexpr float kHighestFlight = 12.2f;
constexpr float kPastBorder = 3.5f;
// One level of each terrain.
constexpr float kLightestSkyBlue = 0.7f;
constexpr int kTerrainLevels[] = {0, 7, 13, 16, 23, 29, 63, 88};

bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < kChannelTolerance && std::abs(a.g - b.g) < kChannelTolerance &&
         std::abs(a.b - b.b) < kChannelTolerance;
}

struct Shape {
  int width;
  int height;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class BackdropCoverageTest : public testing::SessionFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  BackdropCoverageTest() : SessionFixture(GetParam().width, GetParam().height, true) {}

  // Holds the helicopter at a point for a few physics steps, so that the
  // camera and the backdrops have followed it, and draws that frame.
  void HoldHelicopterAt(Vec2 at) {
    Transform& model = helicopter->currentHelicopter->transform();
    for (int i = 0; i < 4; ++i) {
      model.SetPosition(at);
      Frame();
    }
  }

  // The top of the view at the highest flight is sky (every terrain's is a
  // light blue), not a band of some picture's ground. The middle of the row
  // is clear of the level screen's buttons.
  void ExpectSkyAlongTheTop() {
    const int width = GetParam().width;
    for (int x = width * 2 / 5; x < width * 3 / 5; ++x) {
      const Color c = graphics->ReadPixel(x, 0);
      EXPECT_TRUE(c.b >= kLightestSkyBlue && c.b >= c.r) << "x " << x << ": " << c.r << " " << c.g << " " << c.b;
    }
  }

  int HolePixels() {
    int holes = 0;
    for (int y = 0; y < GetParam().height; ++y)
      for (int x = 0; x < GetParam().width; ++x) holes += Near(graphics->ReadPixel(x, y), kHole);
    return holes;
  }
};

TEST_P(BackdropCoverageTest, TheBackdropsFillTheViewAtEveryHeightAndBorder) {
  record().showTips.fill(true);
  record().tutorial = true;  // no tutorial question over the first level's view
  for (int level : kTerrainLevels) {
    StartLevel(level);
    Frame();
    camera->GetComponent<Camera>()->backgroundColor = kHole;
    const float left = helicopter->heliBorderMin - kPastBorder;
    const float right = helicopter->heliBorderMax + kPastBorder;
    for (Vec2 at : {Vec2{0.0f, 0.0f}, Vec2{left, 2.5f}, Vec2{right, 6.0f}, Vec2{left, kHighestFlight},
                    Vec2{right, kHighestFlight}, Vec2{0.0f, 1.0f}}) {
      SCOPED_TRACE("level " + std::to_string(level) + " at " + std::to_string(at.x) + ", " + std::to_string(at.y));
      HoldHelicopterAt(at);
      EXPECT_EQ(HolePixels(), 0);
      if (at.y == kHighestFlight) ExpectSkyAlongTheTop();
    }
  }
}

// 16:9, 19.5:9 and 4:3, small: only the coverage matters here.
INSTANTIATE_TEST_SUITE_P(Shapes, BackdropCoverageTest, ::testing::Values(Shape{320, 180}, Shape{390, 180}, Shape{240, 180}));

}  // namespace
}  // namespace hh
