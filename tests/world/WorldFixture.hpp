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
// clear up to x = 20) or another level, into which a test sets the real
// construction and load templates as a layout would, and then lets the
// vehicle go.
class WorldFixture : public SessionFixture {
 protected:
  static constexpr int kFlatRoadLevel = 1;
  static constexpr float kRoadY = -3.8f;

  explicit WorldFixture(int level = kFlatRoadLevel) : level_(level) {
    world = rt.AddModule(std::make_unique<PhysicsWorld>());
  }

  void SetUp() override {
    Begin(level_);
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

  // Digs a pit into the road, as a level's outline would: the level's ground
  // gives way to a road of boxes with a gap, and a floor at the pit's depth.
  void CutPit(float middle, float width, float depth) {
    for (const auto& o : rt.objects())
      if (o->IsAlive() && o->name.rfind("Ground", 0) == 0 && o->transform().parent() == &items->currentItems->transform())
        o->SetActive(false);
    const float left = middle - width / 2.0f, right = middle + width / 2.0f;
    GroundBox({kRoadStart, kRoadY - kRoadThickness}, {left, kRoadY});
    GroundBox({right, kRoadY - kRoadThickness}, {kRoadEnd, kRoadY});
    GroundBox({left, kRoadY - depth - kRoadThickness}, {right, kRoadY - depth});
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

 private:
  int level_;
  static constexpr float kRoadStart = -60.0f;
  static constexpr float kRoadEnd = 100.0f;
  static constexpr float kRoadThickness = 4.0f;

  void GroundBox(Vec2 min, Vec2 max) {
    GameObject* o = rt.CreateObject("PitGround", &items->currentItems->transform());
    o->tag = "Ground";
    o->transform().SetPosition((min + max) * 0.5f);
    o->AddComponent<BoxCollider2D>()->SetSize(max - min);
  }
};

}  // namespace hh::testing
