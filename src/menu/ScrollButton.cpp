#include "ScrollButton.hpp"

#include "menu/ScrollPanel.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/PointerEvent.hpp"

namespace hh {

void ScrollButton::Start() {
  if (Transform* parent = transform().parent()) scrollPanel = parent->gameObject().GetComponentInParent<ScrollPanel>();
}

Button* ScrollButton::OwnButton() const {
  Button* button = GetComponent<Button>();
  return button && button->enabled() ? button : nullptr;
}

void ScrollButton::OnPointerDown(const PointerEvent& e) {
  blocked = false;
  if (scrollPanel) scrollPanel->OnPointerDown(e);
  if (Button* button = OwnButton()) button->OnPointerDown(e);
}

// Small trembles of a tap are not a drag: the press counts as one once it has
// gone past the interface's drag threshold.
void ScrollButton::OnDrag(const PointerEvent& e) {
  if (!blocked && e.dragging) {
    blocked = true;
    if (Button* button = OwnButton()) {
      button->SetEnabled(false);
      if (scrollPanel) scrollPanel->scrolledButton = button;
    }
  }
  if (Button* button = OwnButton()) button->OnDrag(e);
}

void ScrollButton::OnPointerUp(const PointerEvent& e) {
  if (Button* button = OwnButton()) button->OnPointerUp(e);
}

void ScrollButton::OnPointerClick(const PointerEvent& e) {
  if (Button* button = OwnButton()) button->OnPointerClick(e);
}

}  // namespace hh
