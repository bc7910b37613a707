#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class Camera;

// Zooms the menu's camera in towards the garage's helicopter and back out,
// moving it at a fixed rate with the size so that a zoom reversed halfway
// comes back to where it started. The menu starts one routine by name after
// stopping the other.
class MenuCamera : public Component {
 public:
  static constexpr float kZoomedInSize = 4.0f;
  static constexpr float kZoomedOutSize = 5.0f;
  static constexpr float kMoveRight = 2.0f;  // world units per second while zooming in
  static constexpr float kMoveUp = 1.0f;

  Ref<Camera> thisCamera;
  Ref<Camera> parallaxCamera;  // scene; may be empty when one camera draws everything
  float cameraStep = 2.0f;     // orthographic size per second

  void Start() override;
  const MethodTable* Methods() const override;

  Routine ZoomInCamera();
  Routine ZoomOutCamera();

 private:
  Camera& Own();
  void Step(float sizeChange, float direction);
};

}  // namespace hh
