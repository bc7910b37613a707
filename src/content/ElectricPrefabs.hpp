#pragma once
#include "platform/core/Prefab.hpp"

namespace hh {

// The electric bridges, constructions 8 and 9. A gap in the road is closed
// by a bridge of two leaves that stand raised; each leaf is held up by the
// electric lock of its own target, high on a pylon beside the gap. Helicopter
// 7's lightning beam kills a target and drops its leaf; the lose area in the
// gap (the vehicle stops in front of the raised bridge) goes once both
// targets are dead. Construction 8 spans a wide gap, 9 a narrow one; the
// narrow gap is as wide as a small crate, the wide one as a large crate and
// a half, so a level may also let the vehicle through by other means.
//
// Placed at the height of the targets' feet (y 3.61 in the levels), the
// road under them lies kRoadBelow lower (the start road, y -3.8).
struct ElectricPrefabs {
  static constexpr float kRoadBelow = 7.41f;
  static constexpr float kWideGap = 5.0f;
  static constexpr float kNarrowGap = 2.4f;

  static Prefab WideBridge();
  static Prefab NarrowBridge();
};

}  // namespace hh
