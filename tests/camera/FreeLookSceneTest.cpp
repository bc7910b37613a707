// The free look as the game scene wires it: the camera button, the drag, and
// the scenery row that must follow the free view as the slow middle layer.
#include <gtest/gtest.h>

#include "../session/SessionFixture.hpp"
#include "helicopter/HelicopterController.hpp"
#include "level/BackgroundRewinder.hpp"

namespace hh {
namespace {

constexpr int kPlainLevel = 7;
constexpr int kNextLevel = 8;
constexpr float kTolerance = 1e-3f;
constexpr Vec2 kScreenMiddle{640.0f, 360.0f};
constexpr float kDragPixels = 300.0f;  // leftwards: the view moves right

class FreeLookSceneTest : public testing::SessionFixture {
 protected:
  void SetUp() override {
    record().showTips.fill(true);
    KeepSoundsPlaying();
    Begin(kPlainLevel);
  }

  // The finger drags the view and lets go; the glide runs out.
  void DragTheView() {
    input->InjectPointerDown(0, kScreenMiddle);
    Frame();
    for (int i = 1; i <= 10; ++i) {
      input->InjectPointerMove(0, {kScreenMiddle.x - kDragPixels * static_cast<float>(i) / 10.0f, kScreenMiddle.y});
      Frame();
    }
    input->InjectPointerUp(0);
    FramesFor(1.5);
  }

  // Where the scenery row of the current level stands for a followed x.
  void ExpectRowFollows(float followedX) {
    BackgroundRewinder* row = items->backgroundRewinder.get();
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->transform().position().x, row->startPos.x + followedX / BackgroundRewinder::kSlowdown, kTolerance);
  }

  float MarkerX() const { return camera->floatingCamera->transform().position().x; }
};

TEST_F(FreeLookSceneTest, TheCameraButtonClicksEachWay) {
  const int before = audio->activeVoices();
  Tap("CameraButton");
  EXPECT_TRUE(camera->floatingCameraMode);
  EXPECT_EQ(audio->activeVoices(), before + 1);
  Tap("CameraButton");
  EXPECT_FALSE(camera->floatingCameraMode);
  EXPECT_EQ(audio->activeVoices(), before + 2);
}

TEST_F(FreeLookSceneTest, TheSceneryRowFollowsTheFreeViewAndComesHomeWithIt) {
  for (int level : {kPlainLevel, kNextLevel}) {
    SCOPED_TRACE("level " + std::to_string(level));
    if (level != kPlainLevel) StartLevel(level);  // the next level builds a new row
    FramesFor(2.0);                                // the loading curtain lifts
    const float home = helicopter->currentHelicopter->transform().position().x;
    Tap("CameraButton");
    DragTheView();
    ASSERT_GT(MarkerX(), home + 1.0f) << "the drag moved the view";
    ExpectRowFollows(MarkerX());

    Tap("CameraButton");
    FramesFor(1.5);
    ExpectRowFollows(helicopter->currentHelicopter->transform().position().x);
  }
}

}  // namespace
}  // namespace hh
