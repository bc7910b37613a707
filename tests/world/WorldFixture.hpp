#pragma once
#include <memory>
#include <string>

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
    BareLevel();
    // Flown off and away: the truck would crash into it on its pad.
    helicopter->currentHelicopter->gameObject().SetActive(false);
  }

  // The level again from its start, as bare as SetUp leaves it.
  void Restart() {
    session->RestartButton();
    Frame();
    Frame();  // the layout runs again
    BareLevel();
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
      if (o->IsAlive() && (o->name.rfind("Ground", 0) == 0 || o->name == "PitGround") &&
          o->transform().parent() == &items->currentItems->transform())
        o->SetActive(false);
    const float left = middle - width / 2.0f, right = middle + width / 2.0f;
    GroundBox({kRoadStart, kRoadY - kRoadThickness}, {left, kRoadY});
    GroundBox({right, kRoadY - kRoadThickness}, {kRoadEnd, kRoadY});
    GroundBox({left, kRoadY - depth - kRoadThickness}, {right, kRoadY - depth});
  }

  // A tagged box flown through a point, as a shot would be, and gone again.
  void Shoot(const std::string& tag, Vec2 through) {
    GameObject* shot = rt.CreateObject(tag);
    shot->tag = tag;
    shot->transform().SetPosition(through - Vec2{kShotRun, 0.0f});
    auto* body = shot->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    auto* box = shot->AddComponent<BoxCollider2D>();
    box->SetSize(kShotSize);
    box->SetTrigger(true);
    body->SetVelocity({kShotSpeed, 0.0f});
    Seconds(kShotRun / kShotSpeed + kShotLinger);
    Destroy(shot);
    Frame();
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
  static constexpr float kShotRun = 3.0f;
  static constexpr float kShotSpeed = 10.0f;
  static constexpr float kShotLinger = 0.1f;
  static constexpr Vec2 kShotSize{0.3f, 0.12f};

  int level_;
  static constexpr float kRoadStart = -60.0f;
  static constexpr float kRoadEnd = 100.0f;
  static constexpr float kRoadThickness = 4.0f;

  // A test builds its own world on the level's flat road (or its water): what
  // the level's layout placed, its lose areas and the shape of its road would
  // otherwise change under the test as the level is redesigned.
  void BareLevel() {
    for (const ItemsManager::Placement& p : items->placements)
      if (p.instance) rt.Destroy(p.instance.get());
    const bool water = items->TerrainNumber(level_) == LevelTables::kWaterTerrain;
    for (const auto& o : rt.objects()) {
      if (!o->IsAlive() || o->transform().parent() != &items->currentItems->transform()) continue;
      if (o->name.rfind("LoseArea", 0) == 0 || (!water && o->name.rfind("Ground", 0) == 0)) o->SetActive(false);
    }
    if (!water) GroundBox({kRoadStart, kRoadY - kRoadThickness}, {kRoadEnd, kRoadY});
    Frame();
  }

  void GroundBox(Vec2 min, Vec2 max) {
    GameObject* o = rt.CreateObject("PitGround", &items->currentItems->transform());
    o->tag = "Ground";
    o->transform().SetPosition((min + max) * 0.5f);
    o->AddComponent<BoxCollider2D>()->SetSize(max - min);
  }
};

}  // namespace hh::testing
