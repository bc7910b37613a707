/*
 * Changes the camera's size and position together, a little each frame, in two coroutines that
 * share Step and run until their end size is reached.
 */
#include "MenuCamera.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"

namespace hh {

const MethodTable* MenuCamera::Methods() const {
  static const MethodTable table = MethodTable("MenuCamera")
                                       .Coroutine("ZoomInCamera", &MenuCamera::ZoomInCamera)
                                       .Coroutine("ZoomOutCamera", &MenuCamera::ZoomOutCamera);
  return &table;
}

void MenuCamera::Start() { thisCamera = GetComponent<Camera>(); }

// The garage may open before this object's first frame.
Camera& MenuCamera::Own() {
  if (!thisCamera) thisCamera = GetComponent<Camera>();
  return *thisCamera;
}

void MenuCamera::Step(float sizeChange, float direction) {
  Own().orthographicSize += sizeChange;
  if (parallaxCamera) parallaxCamera->orthographicSize += sizeChange;
  const float dt = Time::deltaTime();
  // A full zoom of 1.0 at 2.0 per second takes half a second, so the camera moves 1.0 right and
  // 0.5 up; direction -1 takes the same way back.
  transform().Translate({direction * kMoveRight * dt, direction * kMoveUp * dt});
}

Routine MenuCamera::ZoomInCamera() {
  // The size is tested before each step, so the last step may end slightly past the limit.
  while (Own().orthographicSize > kZoomedInSize) {
    Step(-cameraStep * Time::deltaTime(), 1.0f);
    co_await NextFrame{};
  }
}

Routine MenuCamera::ZoomOutCamera() {
  while (Own().orthographicSize < kZoomedOutSize) {
    Step(cameraStep * Time::deltaTime(), -1.0f);
    co_await NextFrame{};
  }
}

}  // namespace hh
