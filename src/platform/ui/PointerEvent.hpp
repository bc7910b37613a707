#pragma once
#include "platform/core/Vec2.hpp"

namespace hh {

// One step of a pointer's press, as the interface module reports it to the
// control the press started on.
struct PointerEvent {
  int pointerId = 0;        // 0 the mouse, 1.. touches
  Vec2 position{};          // canvas units, origin bottom left, y up
  Vec2 pixelPosition{};     // window pixels, y down
  Vec2 delta{};             // canvas units moved since the previous event of this press
  Vec2 pressPosition{};     // canvas units where the press began
  bool dragging = false;    // moved beyond the drag threshold since the press
};

}  // namespace hh
