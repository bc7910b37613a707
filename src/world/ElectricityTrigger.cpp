#include "ElectricityTrigger.hpp"

#include "helicopter/HelicopterActivator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "startup/save/SerializationData.hpp"

namespace hh {

void ElectricityTrigger::Start() {
  helicopterActivator = HelicopterActivator::HelicopterActivatorScript;
  if (SerializationData::currentData->currentHelicopter != HelicopterActivator::kLightningHelicopter) return;
  if (!helicopterActivator) return;
  if (Transform* end = helicopterActivator->LightningEnd()) lightningEnd = &end->gameObject();
}

const MethodTable* ElectricityTrigger::Methods() const {
  static const MethodTable table =
      MethodTable("ElectricityTrigger").Method("ObjectExplode", &ElectricityTrigger::ObjectExplode);
  return &table;
}

void ElectricityTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (other.CompareTag("Helicopter") && helicopterActivator) helicopterActivator->noElectricity = false;
}

// Every step of the contact, while the beam is on, the beam is drawn to the
// target. One timed call at a time is enough: the first one decides, and the
// ones behind it would only repeat what it did.
void ElectricityTrigger::OnTriggerStay2D(Collider2D& other) {
  if (!other.CompareTag("Helicopter") || !helicopterActivator || !helicopterActivator->lightningOn) return;
  if (lightningEnd) lightningEnd->transform().SetPosition(transform().position());
  if (!IsInvoking("ObjectExplode")) Invoke("ObjectExplode", kExplodeDelay);
  // The crackle plays through rather than restarting every step.
  if (auto* sound = GetComponent<AudioSource>(); sound && !sound->isPlaying()) sound->Play();
}

void ElectricityTrigger::OnTriggerExit2D(Collider2D& other) {
  if (other.CompareTag("Helicopter") && helicopterActivator) helicopterActivator->noElectricity = true;
}

void ElectricityTrigger::ObjectExplode() {
  if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->color = kDeadColor;
  if (auto* area = GetComponent<BoxCollider2D>()) area->SetEnabled(false);
  if (helicopterActivator) helicopterActivator->noElectricity = true;
  if (bridge) {
    bridge->SetFreezeRotation(false);
    bridge->WakeUp();  // a leaf held still has gone to sleep
  }
  destroyed = true;
  if (secondTrigger && secondTrigger->destroyed && loseTrigger) loseTrigger->SetActive(false);
}

}  // namespace hh
