/*
 * Steps the speed-up gear and changes only what differs on the button, so the button must already
 * show the gear passed in.
 */
#include "SpeedUpGear.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Image.hpp"

namespace hh {

int SpeedUpGear::Next(int gear, Image& face, Image& secondArrow, Color pressedColor, Color baseColor) {
  if (gear == 0) {
    face.color = pressedColor;
    return 1;
  }
  if (gear == 1) {
    secondArrow.gameObject().SetActive(true);
    return 2;
  }
  // Any gear other than 0 and 1 lands here and wraps to 0.
  face.color = baseColor;
  secondArrow.gameObject().SetActive(false);
  return 0;
}

}  // namespace hh
