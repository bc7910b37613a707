/*
 * Passes the level jeep's first entry on to JeepTrigger::SpeedUp; `isActive` then blocks repeats.
 */
#include "JeepSpeedTrigger.hpp"

#include "platform/physics/Collider2D.hpp"
#include "vehicles/JeepTrigger.hpp"

namespace hh {

void JeepSpeedTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag("Vehicle") || isActive) return;
  isActive = true;
  jeepTrigger->SpeedUp();
}

}  // namespace hh
