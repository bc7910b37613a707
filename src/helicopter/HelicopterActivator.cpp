#include "HelicopterActivator.hpp"

namespace hh {

// Placeholder bodies until the helicopter driver lands.
void HelicopterActivator::Awake() {
  HelicopterActivatorScript = this;
  UIManagerScript = uiManager.get();
}
void HelicopterActivator::Update() {}
void HelicopterActivator::FixedUpdate() {}
void HelicopterActivator::InstantiateHelicopter() {}
void HelicopterActivator::TakeLoadButton() {}
void HelicopterActivator::JoinLoad(Collider2D&) {}
void HelicopterActivator::JoinHeavyLoad(Collider2D&) {}

}  // namespace hh
