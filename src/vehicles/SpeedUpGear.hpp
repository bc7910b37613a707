#pragma once
#include "platform/core/Color.hpp"

namespace hh {

class Image;

// The speed-up button's three gears as the player sees them: the first in the
// base colour, the second in the pressed colour, the third adds the second
// arrow. The vehicle manager and the train each keep a gear and step it with
// this, so the button reads the same whoever drives.
class SpeedUpGear {
 public:
  // The gear after `gear` (0 -> 1 -> 2 -> 0), shown on the button.
  static int Next(int gear, Image& face, Image& secondArrow, Color pressedColor, Color baseColor);
};

}  // namespace hh
