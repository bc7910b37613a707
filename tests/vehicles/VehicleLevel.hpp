#pragma once
#include "helicopter/HelicopterActivator.hpp"
#include "helicopter/HelicopterController.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace hh::testing {

// The helicopter lifted off its pad straight to where it hovers over the
// start of the level, inside the start area and clear of the vehicle's way,
// as a player does before anything else.
inline void ParkHelicopterOverTheStart(HelicopterActivator& driver) {
  static constexpr Vec2 kOverTheStart{0.0f, 4.0f};
  GameObject& model = driver.currentHelicopter->gameObject();
  model.transform().SetPosition(kOverTheStart);
  auto* body = model.GetComponent<Rigidbody2D>();
  body->SetVelocity({});
  body->SetGravityScale(0.0f);
}

}  // namespace hh::testing
