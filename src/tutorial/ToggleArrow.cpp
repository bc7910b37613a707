/*
 * Blinks the arrow through a chain of delayed calls: Start picks the picture or the sprite, and
 * ChangeVisibility flips it and schedules itself again.
 */
#include "ToggleArrow.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"

namespace hh {

const MethodTable* ToggleArrow::Methods() const {
  static const MethodTable table = MethodTable("ToggleArrow").Method(kBlinkCall, &ToggleArrow::ChangeVisibility);
  return &table;
}

void ToggleArrow::Start() {
  arrowImage = gameObject().GetComponentInChildren<Image>(true);
  arrowSprite = gameObject().GetComponentInChildren<SpriteRenderer>(true);
  // ChangeVisibility uses arrowImage without a check, relying on this flag to steer it to the
  // sprite when no picture was found.
  if (!arrowImage) sprite = true;
  Invoke(kBlinkCall, kBlinkSeconds);
}

void ToggleArrow::ChangeVisibility() {
  visible = !visible;
  if (sprite) {
    if (arrowSprite) arrowSprite->SetEnabled(visible);
  } else {
    arrowImage->SetEnabled(visible);
  }
  Invoke(kBlinkCall, kBlinkSeconds);
}

}  // namespace hh
