#pragma once
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/Signal.hpp"

namespace hh {

// Press and release listeners for a control that acts while it is held (the
// beam and the machine gun), where a click would come too late. It hears the
// pointer only while it is the first enabled handler on its object.
class PointerEventList : public PointerHandler {
 public:
  Signal<> onPointerDown;
  Signal<> onPointerUp;

  void OnPointerDown(const PointerEvent& /*e*/) override { onPointerDown.Invoke(); }
  void OnPointerUp(const PointerEvent& /*e*/) override { onPointerUp.Invoke(); }
};

}  // namespace hh
