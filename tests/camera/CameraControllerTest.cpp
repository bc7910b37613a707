#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "camera/CameraController.hpp"
#include "level/BackgroundRewinder.hpp"
#include "level/ParallaxScroll.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Image.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {
namespace {

constexpr float kFrame = 0.02f;  // one physics step per frame
constexpr float kTolerance = 1e-3f;
// Headless output is 1280x720; at the resting size of 5 a world unit is 72 pixels.
constexpr Vec2 kScreenCentre{640.0f, 360.0f};
constexpr float kPixelsPerUnit = 72.0f;
constexpr float kLevelBorder = 60.0f;  // so the free view stops at x = 50
constexpr int kGlideFrames = 60;        // long enough for any glide to end

class CameraControllerTest : public ::testing::Test {
 protected:
  CameraControllerTest() {
    savedRecord_ = SerializationData::currentData;
    SerializationData::currentData = SerializationData::Create();
    GameObject* cameraObject = rt.CreateObject("camera");
    camera = cameraObject->AddComponent<Camera>();
    controller = cameraObject->AddComponent<CameraController>();
    heli = rt.CreateObject("helicopter");
    marker = rt.CreateObject("floating camera");
    parallax = rt.CreateObject("parallax")->AddComponent<ParallaxScroll>();
    rewinder = rt.CreateObject("scenery row")->AddComponent<BackgroundRewinder>();
    buttons = rt.CreateObject("helicopter buttons");
    tutorialButton = rt.CreateObject("tutorial button");
    buttonPanel = rt.CreateObject("camera button panel");
    buttonImage = rt.CreateObject("camera button", &buttonPanel->transform())->AddComponent<Image>();

    controller->parallaxScroll = parallax;
    controller->backgroundRewinder = rewinder;
    controller->floatingCamera = marker;
    controller->tutorialButton = tutorialButton;
    controller->helicopterButtons = buttons;
    controller->cameraButtonImage = buttonImage;
    controller->cameraButtonSprites = {Sprite{"ui/camera_follow.svg"}, Sprite{"ui/camera_free.svg"}};
    controller->helicopter = heli;
    controller->levelMaxBorder = kLevelBorder;
    parallax->helicopter = heli;
    rewinder->helicopter = heli;
  }
  ~CameraControllerTest() override { SerializationData::currentData = savedRecord_; }

  void StartLevel(Vec2 heliAt) {
    heli->transform().SetPosition(heliAt);
    controller->RunOnStart();
    parallax->RunOnStart();
    Frames(1);
  }
  void Frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) rt.Frame(dt);
  }
  // A finger pressed at the screen centre and moved by a world displacement
  // (at the resting zoom), one frame per position.
  void Press() {
    input->InjectPointerDown(0, kScreenCentre);
    Frames(1);
  }
  void MoveFinger(Vec2 worldDelta, float dt = kFrame) {
    input->InjectPointerMove(0, {kScreenCentre.x + worldDelta.x * kPixelsPerUnit,
                                 kScreenCentre.y - worldDelta.y * kPixelsPerUnit});
    Frames(1, dt);
  }
  void Release(float dt = kFrame) {
    input->InjectPointerUp(0);
    Frames(1, dt);
  }
  Vec2 MarkerAt() const { return marker->transform().position(); }

  Runtime rt;
  Input* input = rt.AddModule(std::make_unique<Input>());
  Camera* camera;
  CameraController* controller;
  GameObject* heli;
  GameObject* marker;
  ParallaxScroll* parallax;
  BackgroundRewinder* rewinder;
  GameObject* buttons;
  GameObject* tutorialButton;
  GameObject* buttonPanel;
  Image* buttonImage;

 private:
  SerializationData* savedRecord_;
};

TEST_F(CameraControllerTest, FollowsSidewaysExactlyAndClimbsWithAZoom) {
  struct Case {
    Vec2 heliAt;
    float cameraY;
    float size;
  };
  // Each case starts from the previous one: below the climb height the size
  // stays what the last climb left it at.
  const std::vector<Case> cases = {
      {{-4, 1.0f}, 0.0f, 5.0f}, {{12, 2.0f}, 0.0f, 5.0f}, {{12, 3.5f}, 0.75f, 6.0f},
      {{30, 8.0f}, 3.0f, 9.0f}, {{31, 1.0f}, 0.0f, 9.0f}, {{31, -2.0f}, 0.0f, 9.0f},
  };
  StartLevel({0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "helicopter at " << c.heliAt.x << ", " << c.heliAt.y);
    heli->transform().SetPosition(c.heliAt);
    Frames(1);
    EXPECT_NEAR(camera->transform().position().x, c.heliAt.x, kTolerance);
    EXPECT_NEAR(camera->transform().position().y, c.cameraY, kTolerance);
    EXPECT_NEAR(camera->orthographicSize, c.size, kTolerance);
  }
  // A level start puts the zoom back.
  StartLevel({0, 0});
  EXPECT_EQ(camera->orthographicSize, CameraController::kRestingSize);
}

TEST_F(CameraControllerTest, FreeModeHandsTheMarkerToCameraAndBackdropsAndHidesTheControls) {
  StartLevel({5, 1});
  EXPECT_EQ(buttonImage->sprite, controller->cameraButtonSprites[0]);
  controller->ChangeMainObject();
  EXPECT_TRUE(controller->floatingCameraMode);
  EXPECT_EQ(MarkerAt(), (Vec2{5, 1}));
  EXPECT_EQ(controller->currentObject.get(), marker);
  EXPECT_EQ(parallax->currentObject.get(), marker);
  EXPECT_EQ(rewinder->currentObject.get(), marker);
  EXPECT_EQ(buttonImage->sprite, controller->cameraButtonSprites[1]);
  EXPECT_FALSE(buttons->activeSelf());
  EXPECT_FALSE(tutorialButton->activeSelf());

  // The view moves against the finger, so the scenery follows it.
  Press();
  MoveFinger({-3, 0});
  EXPECT_NEAR(MarkerAt().x, 8.0f, kTolerance);
  // The camera steps before the slide moves the marker, so it is a frame behind.
  Frames(1);
  EXPECT_NEAR(camera->transform().position().x, 8.0f, kTolerance);
}

TEST_F(CameraControllerTest, DraggingStopsAtTheLevelLimits) {
  struct Case {
    const char* name;
    Vec2 heliAt;
    Vec2 finger;
    Vec2 markerEnd;
  };
  const std::vector<Case> cases = {
      {"past the right end", {45, 1}, {-20, 0}, {kLevelBorder - 10, 1}},
      {"past the left end", {-15, 1}, {20, 0}, {-20, 1}},
      {"below the ground", {0, 1}, {0, 15}, {0, 0}},
      {"above the top", {0, 1}, {0, -15}, {0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLevel(c.heliAt);
    controller->ChangeMainObject();
    Press();
    MoveFinger(c.finger);
    EXPECT_NEAR(MarkerAt().x, c.markerEnd.x, kTolerance);
    EXPECT_NEAR(MarkerAt().y, c.markerEnd.y, kTolerance);
    Release();
    Frames(kGlideFrames);
  }
}

// The glide a release leaves: the routine's own steps, run with the frame time.
float GlideDistance(float d, float dt) {
  float total = 0.0f;
  float t = CameraController::kGlideStart;
  do {
    total += -d * t * t / CameraController::kGlideDivisor;
    t -= dt;
  } while (t > CameraController::kGlideEnd);
  return total;
}

TEST_F(CameraControllerTest, ReleaseGlidesOnOnlyAfterAMovingDrag) {
  // A frame time that keeps the glide's end clear of rounding.
  constexpr float kDt = 0.016f;
  struct Case {
    const char* name;
    std::vector<float> fingerX;  // one finger position per held frame
    float glide;                 // how far the marker goes on after release
  };
  // A three-frame drag left: displacements 1, 2, 3 and seven unwritten zeros,
  // so d = 0.6 - 3 and the glide runs on to the right.
  const std::vector<Case> cases = {
      {"short drag", {-1, -2, -3}, GlideDistance(0.6f - 3.0f, kDt)},
      {"finger rested ten frames", {-1, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLevel({0, 1});
    controller->ChangeMainObject();
    Press();
    for (float x : c.fingerX) MoveFinger({x, 0}, kDt);
    const float released = MarkerAt().x;
    Release(kDt);
    Frames(80, kDt);
    EXPECT_NEAR(MarkerAt().x - released, c.glide, kTolerance);
  }
  EXPECT_GT(GlideDistance(0.6f - 3.0f, kDt), 0.0f);
}

TEST_F(CameraControllerTest, SecondPressReturnsSmoothlyToTheHelicopter) {
  struct Case {
    int level;
    bool panelActive;
    bool tutorialButtonBack;
  };
  for (Case c : {Case{0, true, true}, Case{0, false, false}, Case{5, true, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " panel " << c.panelActive);
    SerializationData::currentData->currentLevel = c.level;
    buttonPanel->SetActive(c.panelActive);
    StartLevel({10, 1});
    controller->ChangeMainObject();
    Press();
    MoveFinger({-6, 0});
    Release();
    Frames(kGlideFrames);
    controller->ChangeMainObject();
    EXPECT_FALSE(controller->floatingCameraMode);
    EXPECT_EQ(buttonImage->sprite, controller->cameraButtonSprites[0]);
    Frames(2);
    // On its way: nearer the helicopter, not there yet, still what is followed.
    EXPECT_GT(MarkerAt().x, 10.05f);
    EXPECT_EQ(controller->currentObject.get(), marker);
    EXPECT_FALSE(buttons->activeSelf());
    Frames(100);
    EXPECT_NEAR(MarkerAt().x, 10.0f, CameraController::kReturnArrival);
    EXPECT_EQ(controller->currentObject.get(), heli);
    EXPECT_EQ(parallax->currentObject.get(), heli);
    EXPECT_EQ(rewinder->currentObject.get(), heli);
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_EQ(tutorialButton->activeSelf(), c.tutorialButtonBack);
    tutorialButton->SetActive(false);
  }
}

TEST_F(CameraControllerTest, PressDuringTheReturnStartsFreeModeWhereTheMarkerIs) {
  StartLevel({10, 1});
  controller->ChangeMainObject();
  Press();
  MoveFinger({-20, 0});
  Release();
  Frames(kGlideFrames);
  controller->ChangeMainObject();
  Frames(3);
  const Vec2 midway = MarkerAt();
  ASSERT_GT(midway.x, 11.0f);
  controller->ChangeMainObject();
  EXPECT_TRUE(controller->floatingCameraMode);
  EXPECT_EQ(MarkerAt(), midway);
  Frames(50);
  EXPECT_EQ(MarkerAt(), midway);
  EXPECT_EQ(controller->currentObject.get(), marker);
  // And the slide of the new free mode drags it.
  Press();
  MoveFinger({-1, 0});
  EXPECT_NEAR(MarkerAt().x, midway.x + 1.0f, kTolerance);
}

TEST_F(CameraControllerTest, TutorialHearsOfTheFirstDragOnce) {
  int reports = 0;
  controller->step2Done = [&reports] { ++reports; };
  StartLevel({0, 1});
  controller->ChangeMainObject();
  Press();
  Release();
  EXPECT_EQ(reports, 0);
  controller->tutorialUse = true;
  Press();
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(controller->tutorialUse);
  Release();
  Press();
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace hh
