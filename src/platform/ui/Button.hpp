#pragma once
#include "platform/core/Color.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/Signal.hpp"

namespace hh {

// A control that is clicked: pressed and released over it without dragging. Its
// target graphic (the Graphic on the same object unless set) shows the state
// in tints: normal, pressed while held over it, disabled when not
// interactable. A Button that is not interactable ignores presses; a disabled
// Button component stays drawn as it is and lets presses through to the
// handler above it.
class Button : public PointerHandler {
 public:
  Signal<> onClick;
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Scale of the element while held; 1 keeps it still.
  float pressedScale = 1.0f;

  bool isPressed() const { return heldBy_ >= 0; }
  // Held, and the pointer is still over the button.
  bool showsPressed() const { return isPressed() && pointerInside_; }
  // A click from code (a key, a script): heeds interactable like a touch does.
  void Click();

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 private:
  void ShowState();

  int heldBy_ = -1;  // the pointer holding the button
  bool pointerInside_ = false;
};

}  // namespace hh
