#include "LoseTrigger.hpp"

#include "helicopter/HelicopterActivator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/Collider2D.hpp"
#include "session/UIManager.hpp"
#include "vehicles/JeepAttackerTrigger.hpp"

namespace hh {

void LoseTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (other.CompareTag("Vehicle") && !activated) {
    UIManager* session = HelicopterActivator::UIManagerScript;
    if (session) session->PreGameOver();
    // Set before anything else can run, so that the vehicle's other colliders
    // (wheels, body) entering in the same step find the area already fired.
    activated = true;
    if (type != kExplodes) return;
    if (auto* sound = GetComponent<AudioSource>()) sound->Play();
    if (session) session->ExplodeVehicleEnd();
  } else if (other.CompareTag("Obstacle") && isJeep) {
    // An attacking jeep that reaches a jeep-level gap stops here; the level goes on.
    if (auto* attacker = other.gameObject().GetComponent<JeepAttackerTrigger>()) attacker->StopJeep();
  }
}

}  // namespace hh
