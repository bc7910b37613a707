/*
 * Drives the menu camera into the garage and back, and checks its size and position at both ends.
 * Each test notes the position after the scene has opened, toggles the garage by taps or direct
 * calls, lets frames run and reads the main camera again.
 */
#include "MenuFixture.hpp"
#include "menu/MenuCamera.hpp"
#include "platform/render/Camera.hpp"

namespace hh::testing {
namespace {

class MenuSceneryTest : public MenuFixture {
 protected:
  void SetUp() override {
    Settle();
    Open();
  }
  Camera& View() { return *Camera::main(); }
  Vec2 At() { return View().transform().position(); }
};

TEST_F(MenuSceneryTest, GarageZoomsInTowardsTheHelicopterAndBackOut) {
  const Vec2 start = At();
  ASSERT_FLOAT_EQ(View().orthographicSize, MenuCamera::kZoomedOutSize);
  Tap("GarageButton");
  EXPECT_TRUE(menu().garageOpen);
  EXPECT_FALSE(Shown("GarageButton"));
  EXPECT_TRUE(Shown("GarageBackButton"));
  FramesFor(1.0);
  // Zooming in lowers the size in frame steps, so the last step may land a little under the bound;
  // on the way out it may land a little over.
  EXPECT_LE(View().orthographicSize, MenuCamera::kZoomedInSize);
  EXPECT_GT(View().orthographicSize, MenuCamera::kZoomedInSize - 0.1f) << "passes the bound by one frame at most";
  EXPECT_NEAR(At().x - start.x, 1.0f, 0.05f);
  EXPECT_NEAR(At().y - start.y, 0.5f, 0.05f);

  Tap("GarageBackButton");
  EXPECT_FALSE(menu().garageOpen);
  FramesFor(1.0);
  EXPECT_GE(View().orthographicSize, MenuCamera::kZoomedOutSize);
  EXPECT_LT(View().orthographicSize, MenuCamera::kZoomedOutSize + 0.1f);
  EXPECT_NEAR(At().x, start.x, 0.05f);
  EXPECT_NEAR(At().y, start.y, 0.05f);
}

// Were both routines left running they would cancel out and leave the size
// between the bounds; each start stops the other, so the last one wins.
TEST_F(MenuSceneryTest, QuickTogglesNeverLeaveBothZoomsRunning) {
  const Vec2 start = At();
  // Neither 4 nor 3 frames let a zoom finish, so each call reverses one under way. The last call
  // closes, so the zoomed-out size must win.
  for (int i = 0; i < 6; ++i) {
    menu().OpenHelicoptersGarage();
    Frames(4);
    menu().CloseHelicoptersGarage();
    Frames(3);
  }
  FramesFor(1.0);
  EXPECT_GE(View().orthographicSize, MenuCamera::kZoomedOutSize);
  EXPECT_LT(View().orthographicSize, MenuCamera::kZoomedOutSize + 0.1f);
  EXPECT_NEAR(At().x, start.x, 0.1f) << "a zoom reversed halfway comes back where it started";
  EXPECT_NEAR(At().y, start.y, 0.1f);
}

}  // namespace
}  // namespace hh::testing
