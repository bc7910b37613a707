#pragma once
#include <array>
#include <functional>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/render/Sprite.hpp"

namespace hh {

class BackgroundRewinder;
class Camera;
class GameObject;
class GlobalFunctions;
class Image;
class ParallaxScroll;
struct Pointer;

// The game scene's camera. In play it follows the helicopter sideways exactly
// and vertically only once it climbs, zooming out as it goes. Before a level
// starts the player may switch to a free view, drag it across the level to
// look ahead and let it glide on release; switching back (or the level
// starting) brings the view home with a short smooth move. The backdrops
// always follow the same object as the camera.
class CameraController : public Component {
 public:
  static constexpr const char* kSlideRoutine = "CameraSlide";
  static constexpr const char* kSmoothRoutine = "CameraSmooth";
  static constexpr const char* kReturnRoutine = "ChangeToHelicopter";

  static constexpr float kRestingSize = 5.0f;
  // Below this height the view stays level and keeps its zoom.
  static constexpr float kClimbHeight = 2.0f;
  // Climbing: camera y = y * kHeightFollow + kHeightOffset, size = (y + kSizeOffset) / kSizeDivisor.
  static constexpr float kHeightFollow = 0.5f;
  static constexpr float kHeightOffset = -1.0f;
  static constexpr float kSizeOffset = 5.5f;
  static constexpr float kSizeDivisor = 1.5f;

  // The free view stops this far short of the level's right border.
  static constexpr float kRightMargin = 10.0f;
  static constexpr float kMinFreeX = -20.0f;
  static constexpr float kMinFreeY = 0.0f;
  static constexpr float kMaxFreeY = 10.0f;

  static constexpr int kDragHistory = 10;
  // The glide starts at full strength and fades out over about 0.9 s.
  static constexpr float kGlideStart = 1.0f;
  static constexpr float kGlideEnd = 0.1f;
  static constexpr float kGlideDivisor = 5.0f;
  static constexpr float kReturnRate = 10.0f;
  static constexpr float kReturnArrival = 0.05f;

  static constexpr int kFollowSprite = 0;
  static constexpr int kFreeSprite = 1;
  static constexpr int kTutorialLevel = 0;

  // Set in the scene.
  Ref<ParallaxScroll> parallaxScroll;
  Ref<BackgroundRewinder> backgroundRewinder;  // of the current level root; the session sets it
  Ref<GameObject> floatingCamera;              // the marker the free view follows
  Ref<GameObject> tutorialButton;
  std::array<Sprite, 2> cameraButtonSprites;
  Ref<Image> cameraButtonImage;
  Ref<GameObject> helicopterButtons;
  Ref<GlobalFunctions> globalFunctions;  // for the button click; the session hands it over
  // Set by the level session before RunOnStart: the helicopter model (the
  // helicopter driver's current one) and the level's right border (the level
  // builder's table for the current level).
  Ref<GameObject> helicopter;
  float levelMaxBorder = 0.0f;
  // The tutorial's report of the first free-view drag, called once per request.
  std::function<void()> step2Done;

  // Working state.
  Ref<GameObject> currentObject;
  Camera* thisCamera = nullptr;
  Vec2 startCameraPos{};
  Vec2 startTouchPos{};
  std::array<Vec2, kDragHistory> lastPoses{};
  int currentPos = 0;
  float maxBorderX = 0.0f;
  bool floatingCameraMode = false;
  bool tutorialUse = false;  // set by the tutorial to hear of the next drag

  void RunOnStart();
  void CheckPosition();
  void ChangeMainObject();

  void FixedUpdate() override;
  const MethodTable* Methods() const override;

  Routine CameraSlide();
  Routine CameraSmooth();
  Routine ChangeToHelicopter();

 private:
  void Retarget(GameObject* target);
  void ShowButtonSprite(int index);
  // The touch point in world units relative to the camera.
  Vec2 TouchPoint(const Pointer& pointer) const;
  static const Pointer* PrimaryPointer();
};

}  // namespace hh
