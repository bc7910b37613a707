/*
 * Ends the level through the class-wide session reference when an object with one of four tags
 * touches the jeep, and does nothing while there is no session.
 */
#include "JeepVehicleTrigger.hpp"

#include "helicopter/HelicopterActivator.hpp"
#include "platform/physics/Collider2D.hpp"
#include "session/UIManager.hpp"

namespace hh {

void JeepVehicleTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!(other.CompareTag("Ram") || other.CompareTag("Load") || other.CompareTag("Obstacle") ||
        other.CompareTag("ExplodableLoad")))
    return;
  UIManager* session = HelicopterActivator::UIManagerScript;
  if (!session) return;
  session->PreGameOver();
  session->ExplodeVehicleEnd();
}

}  // namespace hh
