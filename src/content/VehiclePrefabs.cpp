#include "VehiclePrefabs.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/VehicleArt.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/physics/WheelJoint2D.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "vehicles/JeepAttackerTrigger.hpp"
#include "vehicles/JeepVehicleTrigger.hpp"
#include "vehicles/TrainController.hpp"
#include "vehicles/VehicleController.hpp"

namespace hh {

namespace {

// --- How each vehicle rides ---------------------------------------------------
//
// Motor speeds are fixed by the gears (-100, -250, -400 degrees per second),
// so a wheel of radius 0.32..0.4 rolls at 0.56..0.7 units per second in the
// first gear and 2.2..2.8 in the top one. What the templates choose is how
// that feels:
// - Masses: a body several times its wheels, so the suspension carries the
//   body rather than the wheels hopping, and light enough that a crate of a
//   few kilograms on the bed still matters to the ride.
// - Suspension: Box2D tunes the spring for the pair of bodies, which comes to
//   about the wheel's mass, so these frequencies are high; the body itself
//   bobs at roughly a third of them. Damping near 0.7 settles a bump in one
//   or two swings.
// - Torque: about four times what holding the vehicle on a 15 degree slope
//   takes, so it climbs without slowing much, but not so much that a gear
//   change lifts the front wheels.
// - Tyres grip hard (friction 1.2, about 0.7 against the default ground) so
//   the motors' torque turns into pull instead of wheel spin.
struct Ride {
  float bodyMass;
  float wheelMass;
  float frequency;  // Hz
  float damping;
  float maxTorque;  // newton-metres per wheel
};

constexpr Ride kTruck0Ride{6.0f, 0.6f, 6.0f, 0.6f, 25.0f};   // the van: light and lively
constexpr Ride kTruck1Ride{9.0f, 0.8f, 6.5f, 0.7f, 35.0f};   // the dumper
constexpr Ride kTruck2Ride{12.0f, 1.0f, 7.0f, 0.8f, 45.0f};  // the lorry: heavy, stiff, steady
constexpr Ride kJeepRide{4.5f, 0.5f, 5.0f, 0.5f, 22.0f};     // soft and bouncy
constexpr Ride kAttackerRide{4.5f, 0.5f, 5.0f, 0.5f, 22.0f};

// The attackers' small wheels: at the same motor speed they roll at two
// thirds of the level jeep's pace, and sped up 1.6 times only a little faster
// than it, so that one that has set off behind the jeep closes in slowly
// enough for the player to stop it at a gap.
constexpr float kAttackerWheelRadius = 0.225f;
constexpr const char* kObstacleTag = "Obstacle";
constexpr Ride kLocomotiveRide{20.0f, 1.5f, 0.0f, 0.0f, 60.0f};  // rigid on its rails
constexpr Ride kTenderRide{8.0f, 1.0f, 0.0f, 0.0f, 0.0f};

constexpr float kTyreFriction = 1.2f;
constexpr float kBodyFriction = 0.6f;
constexpr float kSuspensionAngle = 90.0f;  // straight up
// New vehicles stand this far above the road and settle onto it.
constexpr float kSpawnClearance = 0.01f;

// The ship is driven by velocity, so it needs weight against loads landing on
// it, no turning, and a keel strip that slides on the water floor without
// friction while the deck above keeps a firm grip on its cargo.
constexpr float kShipMass = 40.0f;
constexpr float kShipDrag = 0.3f;  // it drifts a little once the level ends
constexpr float kDeckFriction = 1.0f;
constexpr float kKeelDrop = 0.03f;    // how far the strip reaches below the hull
constexpr float kKeelHeight = 0.1f;
constexpr float kKeelInset = 0.3f;    // from the hull's ends, where it curves up

// The tender hangs on the locomotive's rear buffer by a pin, so the pair
// follows the rails' ups and downs.
constexpr float kCouplingGap = 0.1f;
constexpr float kBufferHeightAboveFrame = 0.1f;

// --- Drawing order within the "Default" layer ----------------------------------
constexpr int kBodyOrder = 0;
constexpr int kWheelOrder = 1;
constexpr int kGaugeOrder = 2;
constexpr int kGaugeFillOrder = 3;
constexpr const char* kEffectsLayer = "Effects";

// --- Smoke -------------------------------------------------------------------------
const Sprite kSmokeSprite{"world/effects/smoke.svg", {1.2f, 1.2f}};
constexpr Vec2 kSmokeAbove{0.0f, 0.3f};  // from the body's centre
constexpr float kWreckSmokeRate = 7.0f;
constexpr Color kWreckSmokeStart{0.3f, 0.3f, 0.32f, 0.85f};
constexpr Color kWreckSmokeEnd{0.2f, 0.2f, 0.22f, 0.0f};
constexpr Color kSteamStart{0.95f, 0.95f, 0.97f, 0.9f};
constexpr Color kSteamEnd{0.9f, 0.9f, 0.92f, 0.0f};
constexpr float kSteamRate = 5.0f;
constexpr Vec2 kFunnelTop{1.8f, 1.15f};  // on the locomotive, as the art draws it
constexpr float kKeepPuffing = -1.0f;
constexpr float kSmokeRise = 0.6f;

// --- Helpers --------------------------------------------------------------------

float MaxX(const std::vector<Vec2>& ring) {
  float m = ring.front().x;
  for (Vec2 p : ring) m = std::max(m, p.x);
  return m;
}
float MinX(const std::vector<Vec2>& ring) {
  float m = ring.front().x;
  for (Vec2 p : ring) m = std::min(m, p.x);
  return m;
}
float MinY(const std::vector<Vec2>& ring) {
  float m = ring.front().y;
  for (Vec2 p : ring) m = std::min(m, p.y);
  return m;
}

GameObject& Child(GameObject& parent, const std::string& name, Vec2 at) {
  GameObject* o = parent.runtime().CreateObject(name, &parent.transform());
  o->transform().SetLocalPosition(at);
  return *o;
}

SpriteRenderer& Picture(GameObject& o, const Sprite& sprite, int order) {
  auto* r = o.AddComponent<SpriteRenderer>();
  r->sprite = sprite;
  r->sortingOrder = order;
  return *r;
}

// A plume that keeps rising until its object is switched off.
GameObject& Smoke(GameObject& parent, const char* name, Vec2 at, Color start, Color end, float rate) {
  GameObject& o = Child(parent, name, at);
  auto* p = o.AddComponent<ParticleBurst>();
  p->SetSortingLayer(kEffectsLayer);
  p->sprite = kSmokeSprite;
  p->speed = {0.4f, 0.9f};
  p->direction = 90.0f;
  p->spread = 40.0f;
  p->lifetime = {1.2f, 2.0f};
  p->size = {0.5f, 0.8f};
  p->endSize = 2.5f;
  p->startColor = start;
  p->endColor = end;
  p->gravity = {0.0f, kSmokeRise};
  p->drag = 0.5f;
  p->burstCount = 3;
  p->emissionRate = rate;
  p->duration = kKeepPuffing;
  p->playOnStart = true;
  o.SetActive(false);
  return o;
}

void AddVehicleController(GameObject& root) {
  auto* c = root.AddComponent<VehicleController>();
  c->smoke = &Smoke(root, "Smoke", kSmokeAbove, kWreckSmokeStart, kWreckSmokeEnd, kWreckSmokeRate);
}

// The body: its picture (the one an explosion darkens), its mass and outline.
Rigidbody2D& Body(GameObject& o, const VehicleLook& look, float mass) {
  o.tag = VehiclePrefabs::kVehicleTag;
  Picture(o, {look.body, look.size, look.pivot}, kBodyOrder);
  auto* rb = o.AddComponent<Rigidbody2D>();
  rb->SetMass(mass);
  auto* outline = o.AddComponent<PolygonCollider2D>();
  outline->SetPoints(look.collider);
  outline->SetFriction(kBodyFriction);
  return *rb;
}

// Wheels on sprung axles; the motors start switched off, at the torque the
// vehicle manager hands on to every wheel.
void Wheels(GameObject& o, const VehicleLook& look, const Ride& ride) {
  for (size_t i = 0; i < look.wheels.size(); ++i) {
    const Vec2 at = look.wheels[i];
    GameObject& wheel = Child(o, "Wheel" + std::to_string(i), at);
    wheel.tag = VehiclePrefabs::kVehicleTag;
    Picture(wheel, {look.wheel, Vec2{2.0f, 2.0f} * look.wheelRadius}, kWheelOrder);
    auto* rb = wheel.AddComponent<Rigidbody2D>();
    rb->SetMass(ride.wheelMass);
    auto* tyre = wheel.AddComponent<CircleCollider2D>();
    tyre->SetRadius(look.wheelRadius);
    tyre->SetFriction(kTyreFriction);

    auto* axle = o.AddComponent<WheelJoint2D>();
    axle->SetAnchor(at);
    axle->SetConnectedBody(rb);
    axle->SetSuspension({ride.damping, ride.frequency, kSuspensionAngle});
    axle->SetMotor({0.0f, ride.maxTorque});
    axle->SetUseMotor(false);
  }
}

// Where a wheeled body's centre goes for its wheels to stand on the road.
float StandingHeight(const VehicleLook& look) {
  return VehiclePrefabs::kRoadY + look.wheelRadius - look.wheels.front().y + kSpawnClearance;
}

void BuildGroundVehicle(GameObject& root, const VehicleLook& look, const Ride& ride) {
  root.transform().SetLocalPosition({VehiclePrefabs::kFrontX - MaxX(look.collider), StandingHeight(look)});
  Body(root, look, ride.bodyMass);
  Wheels(root, look, ride);
  AddVehicleController(root);
}

void BuildShip(GameObject& root, const VehicleLook& look) {
  const float keel = MinY(look.collider);
  root.transform().SetLocalPosition({VehiclePrefabs::kShipCentreX, VehiclePrefabs::kWaterFloorY + kKeelDrop - keel});
  Rigidbody2D& rb = Body(root, look, kShipMass);
  rb.SetFreezeRotation(true);
  rb.SetDrag(kShipDrag);
  root.GetComponent<PolygonCollider2D>()->SetFriction(kDeckFriction);

  const float stern = MinX(look.collider) + kKeelInset;
  const float bow = MaxX(look.collider) - kKeelInset;
  auto* strip = root.AddComponent<BoxCollider2D>();
  strip->SetSize({bow - stern, kKeelHeight});
  strip->SetOffset({(stern + bow) / 2.0f, keel - kKeelDrop + kKeelHeight / 2.0f});
  strip->SetFriction(0.0f);

  // The bridge is solid too: a helicopter flying into it crashes, a load lands on its roof.
  auto* bridge = root.AddComponent<BoxCollider2D>();
  const Vec2 bridgeMin = VehiclePrefabs::kShipBridgeMin, bridgeMax = VehiclePrefabs::kShipBridgeMax;
  bridge->SetSize(bridgeMax - bridgeMin);
  bridge->SetOffset((bridgeMin + bridgeMax) * 0.5f);
  bridge->SetFriction(kBodyFriction);
  AddVehicleController(root);
}

// The coal gauge: a frame and ten fills of growing height, of which the train
// shows the one for the tenth its coal is in.
void Gauge(GameObject& root, const VehicleGauge& gauge, TrainController& train) {
  GameObject& frame = Child(root, "Gauge", gauge.position);
  Picture(frame, {gauge.background, gauge.size}, kGaugeOrder);
  const Vec2 bottom{0.0f, -gauge.fillSize.y / 2.0f};
  for (int n = 1; n <= TrainController::kGaugeStripes; ++n) {
    GameObject& stripe = Child(frame, "Stripe" + std::to_string(n), bottom);
    const float share = static_cast<float>(n) / TrainController::kGaugeStripes;
    SpriteRenderer& fill = Picture(stripe, {gauge.fill, {gauge.fillSize.x, gauge.fillSize.y * share}, {0.5f, 0.0f}},
                                   kGaugeFillOrder);
    fill.SetEnabled(false);
    train.stripes.push_back(&fill);
  }
}

void BuildTender(GameObject& locomotive, const VehicleLook& engine, const VehicleLook& tender) {
  const float rear = MinX(engine.collider);
  const float x = rear - kCouplingGap - MaxX(tender.collider);
  const float y = StandingHeight(tender) - StandingHeight(engine);
  GameObject& car = Child(locomotive, "Tender", {x, y});
  Body(car, tender, kTenderRide.bodyMass);
  Wheels(car, tender, kTenderRide);
  auto* coupling = car.AddComponent<HingeJoint2D>();
  coupling->SetAnchor({MaxX(tender.collider) + kCouplingGap / 2.0f, MinY(tender.collider) + kBufferHeightAboveFrame});
  coupling->SetConnectedBody(locomotive.GetComponent<Rigidbody2D>());
}

void BuildTrain(GameObject& root, const VehicleLook& engine, const VehicleLook& tender) {
  BuildGroundVehicle(root, engine, kLocomotiveRide);
  auto* train = root.AddComponent<TrainController>();
  train->fuel = VehiclePrefabs::kTrainStartingFuel;
  train->buttonBaseColor = VehiclePrefabs::kButtonBaseColor;
  train->smoke = &Smoke(root, "Steam", kFunnelTop, kSteamStart, kSteamEnd, kSteamRate);
  Gauge(root, engine.gauge, *train);
  BuildTender(root, engine, tender);
}

// A trigger over the box round the body's outline, which stands a little proud
// of the body's curves: what touches the jeep is seen before it pushes it about.
BoxCollider2D& OutlineTrigger(GameObject& o, const VehicleLook& look) {
  float minX = MinX(look.collider), maxX = MaxX(look.collider), minY = MinY(look.collider), maxY = minY;
  for (Vec2 p : look.collider) maxY = std::max(maxY, p.y);
  auto* box = o.AddComponent<BoxCollider2D>();
  box->SetSize({maxX - minX, maxY - minY});
  box->SetOffset({(minX + maxX) / 2.0f, (minY + maxY) / 2.0f});
  box->SetTrigger(true);
  return *box;
}

void BuildJeep(GameObject& root, const VehicleLook& look) {
  BuildGroundVehicle(root, look, kJeepRide);
  OutlineTrigger(root, look);
  root.AddComponent<JeepVehicleTrigger>();
}

const VehicleLook& Find(const VehicleArt& art, const char* name) {
  const VehicleLook* look = art.Find(name);
  if (!look) throw std::runtime_error(std::string("vehicles.json has no vehicle named ") + name);
  return *look;
}

}  // namespace

std::array<Prefab, 6> VehiclePrefabs::Vehicles() {
  const VehicleArt art = VehicleArt::LoadDefault();
  auto ground = [&](const char* name, const Ride& ride) {
    return Prefab{name, [look = Find(art, name), ride](GameObject& root) { BuildGroundVehicle(root, look, ride); }};
  };
  std::array<Prefab, 6> out;
  out[kTruck0] = ground("truck0", kTruck0Ride);
  out[kTruck1] = ground("truck1", kTruck1Ride);
  out[kTruck2] = ground("truck2", kTruck2Ride);
  out[kJeep] = Prefab{"jeep", [look = Find(art, "jeep")](GameObject& root) { BuildJeep(root, look); }};
  out[kShip] = Prefab{"ship", [look = Find(art, "ship")](GameObject& root) { BuildShip(root, look); }};
  out[kTrain] = Prefab{"train", [engine = Find(art, "locomotive"), tender = Find(art, "wagon")](GameObject& root) {
                         BuildTrain(root, engine, tender);
                       }};
  return out;
}

}  // namespace hh

namespace hh {

GameObject& VehiclePrefabs::AttackingJeep(GameObject& parent, float x, float floorY) {
  static const VehicleLook look = [] {
    VehicleLook l = Find(VehicleArt::LoadDefault(), "attackJeep");
    l.wheelRadius = kAttackerWheelRadius;
    return l;
  }();
  GameObject& jeep = Child(parent, "AttackingJeep", {x, floorY - kRoadY + StandingHeight(look)});
  Body(jeep, look, kAttackerRide.bodyMass);
  Wheels(jeep, look, kAttackerRide);
  jeep.tag = kObstacleTag;
  for (Transform* wheel : jeep.transform().children()) wheel->gameObject().tag = kObstacleTag;
  OutlineTrigger(jeep, look);
  jeep.AddComponent<JeepAttackerTrigger>();
  return jeep;
}

}  // namespace hh
