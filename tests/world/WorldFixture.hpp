#pragma once
#include <memory>

#include "../session/SessionFixture.hpp"
#include "helicopter/HelicopterController.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace hh::testing {

// The game scene with physics, on level 1 (a truck, and the road flat and
// clear up to x = 20), into which a test sets the real construction and load
// templates as a layout would, and then lets the truck go.
class WorldFixture : public SessionFixture {
 protected:
  static constexpr int kFlatRoadLevel = 1;
  static constexpr float kRoadY = -3.8f;

  WorldFixture() { world = rt.AddModule(std::make_unique<PhysicsWorld>()); }

  void SetUp() override {
    Begin(kFlatRoadLevel);
    Frame();  // the layout runs
    // Flown off and away: the truck would crash into it on its pad.
    helicopter->currentHelicopter->gameObject().SetActive(false);
  }

  GameObject& Construction(int index, Vec2 at) {
    return *rt.Instantiate(items->constructions[index], at, 0.0f, &items->currentItems->transform());
  }
  GameObject& Load(int index, Vec2 at) {
    return *rt.Instantiate(items->loads[index], at, 0.0f, &items->currentItems->transform());
  }
  // Takes a load away at once, as a hook lifting it clear would.
  static void Lift(GameObject& load, Vec2 to) {
    load.transform().SetPosition(to);
    load.GetComponent<Rigidbody2D>()->SetVelocity({});
  }

  void Seconds(float s) { FramesFor(s); }
  // In top gear, so that a test does not wait on the truck.
  void Drive() {
    vehicles->VehicleGo();
    vehicles->SpeedUpButton();
    vehicles->SpeedUpButton();
  }
  float TruckX() const { return vehicles->vehicle->transform().position().x; }

  PhysicsWorld* world = nullptr;
};

}  // namespace hh::testing
