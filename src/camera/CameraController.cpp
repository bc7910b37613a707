/*
 * Places the view on whatever currentObject names, and changes mode by swapping that object. In
 * free mode it is the floatingCamera marker, which CameraSlide drags and CameraSmooth lets glide;
 * ChangeToHelicopter moves the marker home before handing currentObject back to the helicopter.
 * ChangeMainObject starts and stops the slide and return routines, while the slide does so for the
 * glide. RunOnStart has to come first, since it looks up the camera and works out the right limit.
 */
#include "camera/CameraController.hpp"

#include "level/BackgroundRewinder.hpp"
#include "level/ParallaxScroll.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Image.hpp"
#include "services/GlobalFunctions.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {

// Ties the routine names to their functions, since the routines are started and stopped by name.
// The table is built once and shared by all instances.
const MethodTable* CameraController::Methods() const {
  static const MethodTable table = MethodTable("CameraController")
                                       .Coroutine(kSlideRoutine, &CameraController::CameraSlide)
                                       .Coroutine(kSmoothRoutine, &CameraController::CameraSmooth)
                                       .Coroutine(kReturnRoutine, &CameraController::ChangeToHelicopter);
  return &table;
}

void CameraController::RunOnStart() {
  thisCamera = GetComponent<Camera>();
  if (thisCamera) thisCamera->orthographicSize = kRestingSize;
  floatingCameraMode = false;
  maxBorderX = levelMaxBorder - kRightMargin;
  currentObject = helicopter;
  if (floatingCamera && helicopter) floatingCamera->transform().SetPosition(helicopter->transform().position());
  ShowButtonSprite(kFollowSprite);
}

// The two branches meet at kClimbHeight: at y = 2 the climbing formulas give camera y = 2 * 0.5 -
// 1 = 0 and size = 7.5 / 1.5 = 5, the resting values, so the view does not jump. At y = 5 they
// give 1.5 and 7. Changing one constant alone breaks this match.
void CameraController::FixedUpdate() {
  if (!currentObject) return;
  const Vec2 followed = currentObject->transform().position();
  if (followed.y > kClimbHeight) {
    transform().SetPosition({followed.x, followed.y * kHeightFollow + kHeightOffset});
    if (thisCamera) thisCamera->orthographicSize = (followed.y + kSizeOffset) / kSizeDivisor;
  } else {
    transform().SetPosition({followed.x, 0.0f});
  }
}

// Limits the marker rather than the camera, which picks the position up in FixedUpdate. The drag
// and the glide call it after each move; the return home does not.
void CameraController::CheckPosition() {
  if (!floatingCamera) return;
  Transform& marker = floatingCamera->transform();
  Vec2 p = marker.position();
  p.x = Mathf::Clamp(p.x, kMinFreeX, maxBorderX);
  p.y = Mathf::Clamp(p.y, kMinFreeY, kMaxFreeY);
  marker.SetPosition(p);
}

void CameraController::ChangeMainObject() {
  if (globalFunctions) globalFunctions->PlayButtonSound(GlobalFunctions::kClickSound);
  if (floatingCameraMode) {
    floatingCameraMode = false;
    // currentObject stays the marker for now, so the view travels with it until the routine hands
    // over.
    StartCoroutine(kReturnRoutine);
    ShowButtonSprite(kFollowSprite);
  } else {
    // Starts the free view where the camera already looks. If a return is still under way,
    // currentObject is the marker itself and stays where it is.
    if (floatingCamera && currentObject) floatingCamera->transform().SetPosition(currentObject->transform().position());
    floatingCameraMode = true;
    currentObject = floatingCamera;
    Retarget(floatingCamera.get());
    // Left running, the return would keep pulling the marker home and then end the free view's
    // hold on the camera.
    StopCoroutine(kReturnRoutine);
    // A slide of the previous free mode may not have seen the mode go off yet;
    // two of them would both move the marker.
    StopCoroutine(kSlideRoutine);
    StartCoroutine(kSlideRoutine);
    ShowButtonSprite(kFreeSprite);
    if (helicopterButtons) helicopterButtons->SetActive(false);
    if (tutorialButton) tutorialButton->SetActive(false);
  }
  // FixedUpdate leaves the zoom alone at low heights, so a wider one would otherwise remain.
  if (thisCamera && currentObject && currentObject->transform().position().y < kClimbHeight)
    thisCamera->orthographicSize = kRestingSize;
}

Routine CameraController::CameraSlide() {
  while (floatingCameraMode) {
    const Pointer* pointer = PrimaryPointer();
    if (pointer && floatingCamera) {
      if (pointer->pressedThisFrame) {
        StopCoroutine(kSmoothRoutine);
        startCameraPos = floatingCamera->transform().position();
        startTouchPos = TouchPoint(*pointer);
        currentPos = 0;
        lastPoses.fill(Vec2{});
        if (tutorialUse) {
          // Cleared before the call, so a new request made inside step2Done is kept.
          tutorialUse = false;
          if (step2Done) step2Done();
        }
      } else if (pointer->releasedThisFrame) {
        StartCoroutine(kSmoothRoutine);
      } else if (pointer->down) {
        // Worked out from the press, not from the last frame, so errors do not add up. With the
        // marker at x = 10 and a finger going from 2 to 5, the marker goes to 7: the level moves
        // with the finger.
        floatingCamera->transform().SetPosition(startCameraPos - TouchPoint(*pointer) + startTouchPos);
        CheckPosition();
        lastPoses[currentPos] = floatingCamera->transform().position() - startCameraPos;
        currentPos = (currentPos + 1) % kDragHistory;
      }
    }
    co_await NextFrame{};
  }
}

Routine CameraController::CameraSmooth() {
  Vec2 d{};
  for (const Vec2& pose : lastPoses) d += pose;
  d = d / static_cast<float>(kDragHistory);
  // currentPos names the next slot to write, so the latest entry is one back, wrapping from 0 to
  // 9.
  currentPos = currentPos == 0 ? kDragHistory - 1 : currentPos - 1;
  // The latest displacement against the mean of the last ten: the glide keeps
  // the drag's direction and is zero once the finger has rested.
  d -= lastPoses[currentPos];
  float t = kGlideStart;
  do {
    if (!floatingCamera) co_return;
    Transform& marker = floatingCamera->transform();
    const Vec2 p = marker.position();
    // t counts twice, in the target and in the share, so the step fades with its square: 0.2 of d
    // at t = 1, but 0.05 of d at t = 0.5.
    marker.SetPosition(Vec2::Lerp(p, p - d * t, Mathf::Clamp01(t / kGlideDivisor)));
    CheckPosition();
    t -= Time::deltaTime();
    co_await NextFrame{};
  } while (t > kGlideEnd);
}

Routine CameraController::ChangeToHelicopter() {
  if (!helicopter) co_return;
  // The target is where the helicopter was when the return began; it is not
  // chased, the move is short enough for that not to show.
  const Vec2 home = helicopter->transform().position();
  // Each frame closes a share of the remaining distance, about a sixth at 60 frames a second, so
  // the arrival distance is what ends the loop. The clamp prevents overshoot when a frame lasts
  // longer than 0.1 s.
  while (currentObject && Vec2::Distance(currentObject->transform().position(), home) > kReturnArrival) {
    Transform& marker = currentObject->transform();
    marker.SetPosition(Vec2::Lerp(marker.position(), home, Mathf::Clamp01(Time::deltaTime() * kReturnRate)));
    co_await NextFrame{};
  }
  StopCoroutine(kSlideRoutine);
  currentObject = helicopter;
  Retarget(helicopter.get());
  if (helicopterButtons) helicopterButtons->SetActive(true);
  if (SerializationData::currentData->currentLevel == kTutorialLevel && cameraButtonImage && tutorialButton) {
    Transform* buttonParent = cameraButtonImage->transform().parent();
    if (buttonParent && buttonParent->gameObject().activeSelf()) tutorialButton->SetActive(true);
  }
}

void CameraController::Retarget(GameObject* target) {
  if (parallaxScroll) parallaxScroll->SetNewTargetObject(target);
  if (backgroundRewinder) backgroundRewinder->currentObject = target;
}

void CameraController::ShowButtonSprite(int index) {
  if (cameraButtonImage) cameraButtonImage->sprite = cameraButtonSprites[static_cast<size_t>(index)];
}

// Taking off the camera's position keeps the view's own movement out of the reading; otherwise
// each drag step would feed into the next.
Vec2 CameraController::TouchPoint(const Pointer& pointer) const {
  const Camera* view = thisCamera ? thisCamera : Camera::main();
  if (!view) return {};
  return view->ScreenToWorld(pointer.position) - view->transform().position();
}

// A release counts as activity too, because CameraSlide needs to see that frame to start the
// glide.
const Pointer* CameraController::PrimaryPointer() {
  const Input* input = Input::Find();
  if (!input) return nullptr;
  for (const Pointer& p : input->pointers())
    if (p.down || p.pressedThisFrame || p.releasedThisFrame) return &p;
  return nullptr;
}

}  // namespace hh
