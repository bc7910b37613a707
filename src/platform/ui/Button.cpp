/*
 * The pointer handlers only record which pointer holds the button and whether it is still over it;
 * LateUpdate turns that record into a tint and a scale. Clicks take a separate path, through Click
 * to onClick, and do not depend on the recorded hold.
 */
#include "Button.hpp"

#include "platform/ui/RectTransform.hpp"

namespace hh {

namespace {
constexpr int kNotHeld = -1;
}

void Button::Awake() {
  RectTransform::Of(gameObject());
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::Click() {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent& e) {
  // The first pointer keeps the button: a second finger's press is dropped here, and its drags and
  // release then fail the id checks.
  if (!interactable || isPressed()) return;
  heldBy_ = e.pointerId;
  pointerInside_ = true;
}

void Button::OnDrag(const PointerEvent& e) {
  if (e.pointerId != heldBy_) return;
  const RectTransform* r = GetComponent<RectTransform>();
  pointerInside_ = r && r->Contains(e.position);
}

void Button::OnPointerUp(const PointerEvent& e) {
  if (e.pointerId != heldBy_) return;
  heldBy_ = kNotHeld;
  pointerInside_ = false;
}

void Button::OnPointerClick(const PointerEvent& /*e*/) { Click(); }

void Button::LateUpdate() { ShowState(); }

void Button::OnDisable() {
  heldBy_ = kNotHeld;
  pointerInside_ = false;
  if (targetGraphic) targetGraphic->SetTint(normalColor);
  // Also runs while the object is being destroyed, when its components read as gone.
  if (RectTransform* r = GetComponent<RectTransform>()) r->SetFeedbackScale(1.0f);
}

void Button::ShowState() {
  // Ends the hold, so a button made interactable again under the same finger does not look
  // pressed.
  if (!interactable) heldBy_ = kNotHeld;
  const bool down = showsPressed();
  if (targetGraphic) targetGraphic->SetTint(!interactable ? disabledColor : down ? pressedColor : normalColor);
  if (RectTransform* r = GetComponent<RectTransform>()) r->SetFeedbackScale(down ? pressedScale : 1.0f);
}

}  // namespace hh
