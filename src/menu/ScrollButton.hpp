#pragma once
#include "platform/core/Ref.hpp"
#include "platform/ui/PointerHandler.hpp"

namespace hh {

class Button;
class ScrollPanel;

// On a level button, ahead of its Button: a press also grabs the strip, and
// once the press turns into a drag the button is switched off until the strip
// lets go, so that lifting the finger moves the strip and chooses no level.
// The button's own press look and click come through here.
class ScrollButton : public PointerHandler {
 public:
  Ref<ScrollPanel> scrollPanel;
  bool blocked = false;

  void Start() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 private:
  Button* OwnButton() const;
};

}  // namespace hh
