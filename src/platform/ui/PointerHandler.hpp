#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/PointerEvent.hpp"

namespace hh {

// A component that receives pointer presses: a press on any raycast target at or
// below this object goes to the nearest active and enabled handler above it.
// Drag, up, click and end-drag follow the control the press started on, even
// when the pointer leaves it. OnDrag comes with every movement while held (a
// joystick needs the small ones); OnBeginDrag marks the moment the pointer has
// gone further than the drag threshold, which also rules out the click.
class PointerHandler : public Component {
 public:
  virtual void OnPointerDown(const PointerEvent& /*e*/) {}
  virtual void OnBeginDrag(const PointerEvent& /*e*/) {}
  virtual void OnDrag(const PointerEvent& /*e*/) {}
  virtual void OnPointerUp(const PointerEvent& /*e*/) {}
  virtual void OnEndDrag(const PointerEvent& /*e*/) {}
  // Released over the control that was pressed, without a drag in between.
  virtual void OnPointerClick(const PointerEvent& /*e*/) {}
};

}  // namespace hh
