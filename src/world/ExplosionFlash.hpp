#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Vec2.hpp"

namespace hh {

class SpriteRenderer;

// The fireball of an explosion object: each time the object is switched on, its
// picture swells from small to full size, holds, then fades out and stays hidden.
class ExplosionFlash : public Component {
 public:
  static constexpr float kStartScale = 0.3f;
  static constexpr float kGrowTime = 0.25f;
  static constexpr float kFadeStart = 0.45f;
  static constexpr float kFadeEnd = 1.1f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Show(float seconds);

  SpriteRenderer* picture_ = nullptr;
  Vec2 fullScale_{1.0f, 1.0f};
  float age_ = 0.0f;
};

}  // namespace hh
