#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class MeshRenderer;

// Drifts the menu's cloud layer by sliding its repeating texture a little
// further every physics step.
class MenuClouds : public Component {
 public:
  static constexpr float kSpeedGain = 0.05f;  // per physics step

  Ref<MeshRenderer> background1;  // scene; the cloud layer
  float background1Speed = 0.005f;
  float cloudSpeed = 0.0f;

  void FixedUpdate() override;
};

}  // namespace hh
