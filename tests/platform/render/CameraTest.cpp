/*
 * Checks the camera's mapping between world points and window pixels, and how the main camera is
 * chosen. The tests use the camera and 1280x720 output that RenderFixture sets up, and ask the
 * camera directly without drawing a frame.
 */
#include <gtest/gtest.h>

#include "RenderFixture.hpp"

namespace hh::test {
namespace {

using CameraTest = RenderFixture;

TEST_F(CameraTest, MapsWorldToWindowPixelsAndBack) {
  struct Case {
    Vec2 cameraAt;
    Vec2 world;
    Vec2 screen;
  };
  // 720 pixels show 10 units: 72 pixels a unit.
  const Case cases[] = {
      {{0, 0}, {0, 0}, {640, 360}},
      {{0, 0}, {0, 5}, {640, 0}},      // top edge
      {{0, 0}, {0, -5}, {640, 720}},   // bottom edge
      {{0, 0}, {1, 1}, {712, 288}},    // right and up
      {{3, -2}, {3, -2}, {640, 360}},  // the view follows the camera
      {{3, -2}, {4, -2}, {712, 360}},
  };
  for (const Case& c : cases) {
    camera->transform().SetPosition(c.cameraAt);
    // With the camera at (0, 0), world (1, 1) lands at 640 + 72 = 712 and 360 - 72 = 288, as
    // screen y grows downwards.
    const Vec2 s = camera->WorldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f) << c.world.x << "," << c.world.y;
    const Vec2 back = camera->ScreenToWorld(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  }
  EXPECT_NEAR(camera->visibleWidth(), 10.0f * kScreenW / kScreenH, 1e-4f);
}

TEST_F(CameraTest, ViewFollowsTheOutputSize) {
  // A square output shows as much width as height: 800 pixels for 10 units is 80 a unit, so x = 5
  // lands at 400 + 400 = 800.
  graphics->Resize(800, 800);
  EXPECT_NEAR(camera->visibleWidth(), 10.0f, 1e-4f);
  EXPECT_NEAR(camera->WorldToScreen({0, 5}).y, 0.0f, 1e-3f);
  EXPECT_NEAR(camera->WorldToScreen({5, 0}).x, 800.0f, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstTaggedActiveCameraElseTheFirstActive) {
  EXPECT_EQ(Camera::main(), camera);
  camera->gameObject().tag = "Untagged";
  auto* second = rt.CreateObject("Second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera) << "untagged: the first one";
  second->gameObject().tag = Camera::kMainTag;
  EXPECT_EQ(Camera::main(), second) << "a tagged one wins";
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), camera) << "inactive cameras do not count";
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CamerasOfAnotherRuntimeAreNotSeen) {
  // A new Runtime becomes the current one and the lookup is confined to it, so the fixture's
  // camera drops out.
  Runtime other;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* theirs = other.CreateObject("Theirs")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), theirs);
}

}  // namespace
}  // namespace hh::test
