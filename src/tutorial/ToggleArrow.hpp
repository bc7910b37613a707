#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace hh {

class Image;
class SpriteRenderer;

// Blinks a tutorial arrow: half a second shown, half a second hidden,
// starting shown. A canvas arrow blinks its interface picture; an arrow in
// the level, which has none, blinks its sprite.
class ToggleArrow : public Component {
 public:
  static constexpr const char* kBlinkCall = "ChangeVisibility";
  static constexpr float kBlinkSeconds = 0.5f;

  Ref<Image> arrowImage;              // fetched at start
  Ref<SpriteRenderer> arrowSprite;    // fetched at start
  bool visible = true;
  bool sprite = false;  // no interface picture: the sprite blinks

  void Start() override;
  const MethodTable* Methods() const override;

  void ChangeVisibility();
};

}  // namespace hh
