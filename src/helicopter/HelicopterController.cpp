/*
 * Ends the flight when the model enters a trigger tagged as a vehicle or an obstacle: it shows the
 * explosion and the wreck, starts the game-over sequence, blocks the driver's weapons and cuts
 * lift and engine sound. The helicopterRun flag lets this happen once per model, however many
 * triggers the wreck meets afterwards.
 */
#include "HelicopterController.hpp"

#include <vector>

#include "helicopter/HelicopterActivator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/ConstantForce2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "session/UIManager.hpp"

namespace hh {
namespace {

constexpr int kCrashSound = 3;

}  // namespace

void HelicopterController::OnTriggerEnter2D(Collider2D& other) {
  const bool vehicle = other.CompareTag("Vehicle");
  if (!(vehicle || other.CompareTag("Obstacle")) || !helicopterRun) return;
  helicopterRun = false;
  if (uiManager) uiManager->PlayShortSound(kCrashSound);
  if (explodeObject) explodeObject->SetActive(true);
  if (smokeObject) smokeObject->SetActive(true);
  ShowWreck();
  if (uiManager) {
    uiManager->PreGameOver();
    if (vehicle) uiManager->ExplodeVehicleEnd();
  }
  if (HelicopterActivator* driver = HelicopterActivator::HelicopterActivatorScript) driver->blockSteer = true;
  // This force carries the model's weight, so without it the wreck sinks.
  if (constantForce) constantForce->SetEnabled(false);
  if (helicopterSound) helicopterSound->SetEnabled(false);
}

// The wreck is drawn whole, so the intact parts make way for it rather than
// showing around its bent tail and broken rotor.
void HelicopterController::ShowWreck() {
  std::vector<SpriteRenderer*> renderers = gameObject().GetComponentsInChildren<SpriteRenderer>();
  // Renderer 0 is the one that the driver's colouring leaves unpainted.
  for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetEnabled(i == 0);
}

}  // namespace hh
