/*
 * Turns touches on the joystick into a steering vector and moves the knob to match. Dragging
 * stores the vector, lifting the finger clears it, and readers get it through JoystickPosition,
 * which falls back to keys and stick while it is zero.
 */
#include "HelicopterJoystick.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/PointerEvent.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/ui/RectTransform.hpp"

namespace hh {

void HelicopterJoystick::Start() { backgroundImage = &RectTransform::Of(gameObject()); }

void HelicopterJoystick::OnDrag(const PointerEvent& e) {
  if (!backgroundImage) return;
  Vec2 local;
  if (!backgroundImage->ScreenPointToLocalPointInRectangle(e.pixelPosition, local)) return;
  // Measured from the background's lower-left corner, whatever its pivot.
  const Rect r = backgroundImage->rect();
  const Vec2 size = r.size();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  const Vec2 p{(local.x - r.min().x) / size.x, (local.y - r.min().y) / size.y};
  // Maps 0..1 to -1..1: the middle (0.5, 0.5) gives (0, 0), and the corner (1, 1) stays (1, 1)
  // until the next line shortens it to about (0.71, 0.71).
  inputVector = {2.0f * p.x - 1.0f, 2.0f * p.y - 1.0f};
  if (inputVector.Length() > 1.0f) inputVector = inputVector.Normalized();
  if (joystickImage)
    joystickImage->anchoredPosition = {inputVector.x * size.x * kKnobTravel, inputVector.y * size.y * kKnobTravel};
}

Vec2 HelicopterJoystick::JoystickPosition() const {
  if (inputVector != Vec2{} || !isActiveAndEnabled()) return inputVector;
  Vec2 keys = Input::Stick();
  // Two keys at once make a diagonal as long as a touch's.
  if (keys.Length() > 1.0f) keys = keys.Normalized();
  return keys;
}

void HelicopterJoystick::OnPointerUp(const PointerEvent& /*e*/) {
  inputVector = {};
  if (joystickImage) joystickImage->anchoredPosition = {};
}

}  // namespace hh
