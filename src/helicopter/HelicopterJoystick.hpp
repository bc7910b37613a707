#pragma once
#include "platform/core/Ref.hpp"
#include "platform/core/Vec2.hpp"
#include "platform/ui/PointerHandler.hpp"

namespace hh {

class RectTransform;

// The steering control: a square background with a knob inside. A touch or drag
// on it sets an input vector with components in -1..1 and a length of at most 1;
// lifting the finger sets it back to zero. The helicopter reads it every physics
// step; the tutorial switches the control off and on (a disabled control hears
// no touches, so the vector keeps its last value). The arrow keys, W A S D and
// a gamepad's stick move the same control: while no finger is on it, its
// position is theirs, so a switched-off joystick ignores them too.
class HelicopterJoystick : public PointerHandler {
 public:
  // The knob travels at most this share of the background's size from the centre.
  static constexpr float kKnobTravel = 1.0f / 3.0f;

  Ref<RectTransform> backgroundImage;  // the control's own rectangle, taken at start
  Ref<RectTransform> joystickImage;    // the knob: a child anchored at the background's centre
  Vec2 inputVector{};

  void Start() override;
  void OnPointerDown(const PointerEvent& e) override { OnDrag(e); }
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  Vec2 JoystickPosition() const;
};

}  // namespace hh
