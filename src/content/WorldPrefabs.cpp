#include "WorldPrefabs.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ElectricPrefabs.hpp"
#include "content/GatePrefabs.hpp"
#include "content/HazardPrefabs.hpp"
#include "content/JeepPrefabs.hpp"
#include "content/LiftPrefabs.hpp"
#include "content/TrainPrefabs.hpp"
#include "content/WorldArt.hpp"
#include "content/WorldPrefabKit.hpp"
#include "helicopter/BombLoadTrigger.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/CoalTrigger.hpp"
#include "world/ExplodeTrigger.hpp"
#include "world/ExplodeTriggerParent.hpp"
#include "world/ExplosionFlash.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {
namespace {

// --- loads ---------------------------------------------------------------------

// Friction of every load. Against a surface of the default 0.4 the pair holds
// on a slope of about 30 degrees, so a crate rides a braking truck's bed or a
// tilting lift without sliding off.
constexpr float kLoadFriction = 0.9f;

// The large crate stands on the road in front of the truck: rough and heavy
// enough that even the heaviest truck's tyres cannot shove it along (the
// truck would push it into the pit by itself), light enough to fly without
// feeling like lead.
constexpr float kLargeCrateMass = 10.0f;
constexpr float kLargeCrateFriction = 10.0f;
constexpr float kSmallCrateMass = 1.0f;
constexpr float kBarrelMass = 1.0f;
constexpr float kRamMass = 1.5f;  // heavy enough to knock on a wall
constexpr float kExplosivesMass = 1.0f;
constexpr float kCoalMass = 1.0f;
constexpr size_t kCoalLoad = 5;

// The barrel's rounded corners, as drawn.
constexpr float kBarrelCornerRadius = 0.08f;
// The ram's beam and end caps, without the lifting eye above them.
constexpr Vec2 kRamShape{2.92f, 0.42f};
constexpr Vec2 kRamShapeOffset{0.0f, -0.09f};
// The explosives' trigger area reaches a little past the crate, so it meets an
// obstacle it is set down on before the two solid shapes part again.
constexpr float kExplosivesReach = 0.1f;
constexpr float kCoalReach = 0.05f;
// The coal tub and the heap on it, from the bottom left, anticlockwise.
constexpr std::array<Vec2, 8> kCoalOutline{{{-0.40f, -0.43f}, {0.40f, -0.43f}, {0.58f, 0.0f}, {0.45f, 0.22f},
                                             {0.12f, 0.34f}, {-0.15f, 0.32f}, {-0.45f, 0.15f}, {-0.58f, 0.0f}}};

// --- explosive obstacles -------------------------------------------------------

// One explosive load (20 points), one rocket or one bomb beats it; the machine
// gun needs 20 bullets.
constexpr int kObstacleStrength = 19;
// Shots explode on the trigger area; it stands a little proud of the solid
// shape so that they go off on the surface rather than inside it.
constexpr float kTriggerMargin = 0.18f;

// The barrel pile, from the middle of its foot on the road.
constexpr Vec2 kPileShape{1.84f, 1.56f};
constexpr Vec2 kPileCentre{0.0f, 0.78f};
// The lose area on the road in front of the pile: a vehicle stops (and blows
// up) there before it can touch the pile. From just below the road up past the
// roof of the tallest vehicle.
constexpr Vec2 kPileLoseArea{2.4f, 2.8f};
constexpr Vec2 kPileLoseAreaAt{-2.0f, 1.1f};
constexpr Vec2 kPileSignAt{-0.2f, -1.1f};  // on the road, from the lose area

// The gate: two pillars on the ground either side of the lose area they guard.
constexpr float kPillarSpacing = 3.2f;
constexpr Vec2 kPillarShape{0.68f, 3.72f};
constexpr Vec2 kPillarCentre{0.0f, 1.94f};
constexpr Vec2 kGateLoseArea{2.4f, 3.3f};
constexpr Vec2 kGateLoseAreaAt{0.0f, 1.35f};
constexpr Vec2 kGateSignAt{0.0f, -1.35f};  // on the ground, from the lose area

// --- explosions ------------------------------------------------------------------

constexpr int kBlastParticles = 40;
constexpr ParticleBurst::Range kBlastSpeed{1.5f, 6.0f};
constexpr ParticleBurst::Range kBlastLifetime{0.4f, 1.1f};
constexpr ParticleBurst::Range kBlastSize{0.15f, 0.45f};
constexpr float kBlastEndSize = 2.0f;  // flecks swell into smoke as they go
constexpr Color kBlastFire = Color::Hex(0xffb23d);
constexpr Color kBlastSmoke = Color::Hex(0x4a4f57, 0.0f);
constexpr Vec2 kBlastGravity{0.0f, -2.0f};
constexpr float kBlastDrag = 1.5f;
// Every explosion sorts in front of the world it blows up.
constexpr const char* kEffectsLayer = "Effects";
constexpr const char* kExplosionSound = "explosion";
constexpr int kBehindVehicles = -1;  // order on the Default layer

constexpr auto SpriteOf = &WorldPrefabKit::SpriteOf;
constexpr auto Child = &WorldPrefabKit::Child;
constexpr auto AddBox = &WorldPrefabKit::AddBox;

void AddPicture(GameObject& o, const Sprite& sprite) { WorldPrefabKit::AddPicture(o, sprite); }

void AddSound(GameObject& o) { WorldPrefabKit::AddSound(o, kExplosionSound); }

// An inactive fireball with flying flecks; switching it on plays it once.
GameObject& AddExplosion(GameObject& parent, const Sprite& fireball, Vec2 localPosition) {
  GameObject& o = Child(parent, "Explosion", localPosition);
  auto* picture = o.AddComponent<SpriteRenderer>();
  picture->sprite = fireball;
  picture->SetSortingLayer(kEffectsLayer);
  o.AddComponent<ExplosionFlash>();
  auto* flecks = o.AddComponent<ParticleBurst>();
  flecks->burstCount = kBlastParticles;
  flecks->speed = kBlastSpeed;
  flecks->lifetime = kBlastLifetime;
  flecks->size = kBlastSize;
  flecks->endSize = kBlastEndSize;
  flecks->startColor = kBlastFire;
  flecks->endColor = kBlastSmoke;
  flecks->gravity = kBlastGravity;
  flecks->drag = kBlastDrag;
  flecks->playOnStart = true;
  flecks->SetSortingLayer(kEffectsLayer);
  o.SetActive(false);
  return o;
}

// A lose area where the vehicle blows up, marked by a danger sign that goes
// with it: the player sees the way is clear when the sign has gone.
GameObject& AddLoseArea(GameObject& parent, Vec2 localPosition, Vec2 size, const Sprite& sign, Vec2 signAt) {
  GameObject& area = Child(parent, "LoseArea", localPosition);
  AddBox(area, size, {}, true);
  area.AddComponent<LoseTrigger>()->type = LoseTrigger::kExplodes;
  AddSound(area);
  GameObject& board = Child(area, "DangerSign", signAt);
  AddPicture(board, sign);
  board.GetComponent<SpriteRenderer>()->sortingOrder = kBehindVehicles;
  return area;
}

// The explosive part itself: picture, sound, solid shape, a trigger area round
// it and the fireball, on one object tagged for shots and explosive loads.
ExplodeTrigger& MakeExplosive(GameObject& o, const Sprite& picture, const Sprite& fireball, Vec2 shape,
                              Vec2 centre) {
  o.tag = "Explodable";
  AddPicture(o, picture);
  AddSound(o);
  AddBox(o, shape, centre, false);
  AddBox(o, shape + Vec2{2.0f * kTriggerMargin, 2.0f * kTriggerMargin}, centre, true);
  auto* e = o.AddComponent<ExplodeTrigger>();
  e->strength = kObstacleStrength;
  e->explosion = &AddExplosion(o, fireball, centre);
  return *e;
}

// A dynamic load with its picture; the caller adds the shapes.
void MakeLoad(GameObject& root, const char* tag, float mass, const Sprite& picture) {
  root.tag = tag;
  auto* body = root.AddComponent<Rigidbody2D>();
  body->SetMass(mass);
  AddPicture(root, picture);
}

BoxCollider2D& AddLoadBox(GameObject& root, Vec2 size, Vec2 offset = {}, float cornerRadius = 0.0f) {
  BoxCollider2D* box = AddBox(root, size - Vec2{2.0f * cornerRadius, 2.0f * cornerRadius}, offset, false);
  box->SetEdgeRadius(cornerRadius);
  box->SetFriction(kLoadFriction);
  return *box;
}

void AddLoadOutline(GameObject& root, std::vector<Vec2> points) {
  auto* outline = root.AddComponent<PolygonCollider2D>();
  outline->SetPoints(std::move(points));
  outline->SetFriction(kLoadFriction);
}

std::vector<Vec2> Rectangle(Vec2 size) {
  Vec2 h = size * 0.5f;
  return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

}  // namespace

GameObject& WorldPrefabs::Explosion(GameObject& parent, const Sprite& fireball, Vec2 localPosition, float scale) {
  GameObject& o = AddExplosion(parent, fireball, localPosition);
  o.transform().SetLocalScale({scale, scale});
  auto* flecks = o.GetComponent<ParticleBurst>();
  flecks->speed = {kBlastSpeed.min * scale, kBlastSpeed.max * scale};
  flecks->size = {kBlastSize.min * scale, kBlastSize.max * scale};
  flecks->burstCount = std::max(1, static_cast<int>(kBlastParticles * scale));
  return o;
}

ExplodeTrigger& WorldPrefabs::Explosive(GameObject& o, const Sprite& picture, const Sprite& fireball, Vec2 shape,
                                        Vec2 centre) {
  return MakeExplosive(o, picture, fireball, shape, centre);
}

GameObject& WorldPrefabs::DangerArea(GameObject& parent, Vec2 localPosition, Vec2 size, const Sprite& sign,
                                     Vec2 signAt) {
  return AddLoseArea(parent, localPosition, size, sign, signAt);
}

std::array<Prefab, 6> WorldPrefabs::Loads() {
  WorldArt art = WorldArt::LoadDefault();
  Sprite large = SpriteOf(art, "load.largeCrate");
  Sprite small = SpriteOf(art, "load.smallCrate");
  Sprite barrel = SpriteOf(art, "load.barrel");
  Sprite ram = SpriteOf(art, "load.ram");
  Sprite explosives = SpriteOf(art, "load.explosives");
  Sprite coal = SpriteOf(art, "load.coal");
  Sprite fireball = SpriteOf(art, "effect.explosion");
  return {
      Prefab{"LargeCrate",
             [large](GameObject& root) {
               MakeLoad(root, "Load", kLargeCrateMass, large);
               AddLoadBox(root, large.size).SetFriction(kLargeCrateFriction);
             }},
      Prefab{"SmallCrate",
             [small](GameObject& root) {
               MakeLoad(root, "Load", kSmallCrateMass, small);
               AddLoadBox(root, small.size);
             }},
      Prefab{"Barrel",
             [barrel](GameObject& root) {
               MakeLoad(root, "Load", kBarrelMass, barrel);
               AddLoadBox(root, barrel.size, {}, kBarrelCornerRadius);
             }},
      Prefab{"Ram",
             [ram](GameObject& root) {
               MakeLoad(root, "Ram", kRamMass, ram);
               AddLoadBox(root, kRamShape, kRamShapeOffset);
             }},
      // The explosives' solid shape is an outline so that the one box on the
      // load is its trigger area, which the load's own explosion turns solid.
      Prefab{"Explosives",
             [explosives, fireball](GameObject& root) {
               MakeLoad(root, "ExplodableLoad", kExplosivesMass, explosives);
               AddLoadOutline(root, Rectangle(explosives.size));
               AddBox(root, explosives.size + Vec2{2.0f * kExplosivesReach, 2.0f * kExplosivesReach}, {}, true);
               GameObject& blast = AddExplosion(root, fireball, {});
               AddSound(blast);
               root.AddComponent<BombLoadTrigger>()->explosion = &blast;
             }},
      Prefab{"Coal",
             [coal](GameObject& root) {
               MakeLoad(root, "Coal", kCoalMass, coal);
               AddLoadOutline(root, {kCoalOutline.begin(), kCoalOutline.end()});
               // What the train is seen to touch, a little proud of the lump so
               // it counts as it lands rather than once it has bounced.
               AddBox(root, coal.size + Vec2{2.0f * kCoalReach, 2.0f * kCoalReach}, {}, true);
               root.AddComponent<CoalTrigger>();
             }},
  };
}

std::array<Prefab, 21> WorldPrefabs::Constructions() {
  WorldArt art = WorldArt::LoadDefault();
  Sprite pile = SpriteOf(art, "explosiveObstacle");
  Sprite pillarLeft = SpriteOf(art, "explosivePillar.left");
  Sprite pillarRight = SpriteOf(art, "explosivePillar.right");
  Sprite sign = SpriteOf(art, "danger.sign");
  Sprite fireball = SpriteOf(art, "effect.explosion");

  // The constructions that come with the later world objects are named
  // templates that build nothing yet: placed, they are empty objects.
  std::array<Prefab, 21> all;
  for (size_t i = 0; i < all.size(); ++i) all[i].name = "Construction" + std::to_string(i);

  // A gate of two explosive pillars; the way between them opens only when both
  // have gone. From the middle of the gate's foot.
  all[1] = HazardPrefabs::Wall(art);
  all[3] = LiftPrefabs::LiftGate(art);
  all[0] = LiftPrefabs::PitLift(art);
  all[15] = LiftPrefabs::SpikedPitLift(art);
  all[4] = LiftPrefabs::TwoSpotGate(art);
  all[5] = HazardPrefabs::Drawbridge(art);
  all[12] = LiftPrefabs::ChestGate(art);
  all[13] = HazardPrefabs::HeavyLoadOnStand(art);
  all[16] = HazardPrefabs::ExplosivePair(art);
  all[17] = HazardPrefabs::JeepTrapBridge(art);
  all[19] = HazardPrefabs::HeavyLoadInCradle(art);
  all[6] = GatePrefabs::CounterweightGate(art);
  all[10] = GatePrefabs::Ledge(art);
  all[11] = GatePrefabs::SuspendedPlatform(art);
  all[14] = JeepPrefabs::JeepAmbush(art);
  all[18] = GatePrefabs::HangingShelf(art);
  all[20] = TrainPrefabs::CoalTower(art, Loads()[kCoalLoad]);

  all[2] = Prefab{"ExplosiveGate", [pillarLeft, pillarRight, sign, fireball](GameObject& root) {
                    auto* pair = root.AddComponent<ExplodeTriggerParent>();
                    GameObject& left = Child(root, "LeftPillar", {-kPillarSpacing / 2.0f, 0.0f});
                    GameObject& right = Child(root, "RightPillar", {kPillarSpacing / 2.0f, 0.0f});
                    GameObject& area = AddLoseArea(root, kGateLoseAreaAt, kGateLoseArea, sign, kGateSignAt);
                    pair->loseTrigger = &area;
                    for (auto [part, picture] : {std::pair{&left, pillarLeft}, std::pair{&right, pillarRight}}) {
                      ExplodeTrigger& e = MakeExplosive(*part, picture, fireball, kPillarShape, kPillarCentre);
                      e.type = ExplodeTrigger::kOneOfPair;
                      // Unused by a part of a pair, but right should a layout make it stand alone.
                      e.loseTrigger = &area;
                    }
                  }};

  all[8] = ElectricPrefabs::WideBridge();
  all[9] = ElectricPrefabs::NarrowBridge();

  // A pile of explosive barrels on the road, with the lose area in front of it
  // that its explosion clears. From the middle of the pile's foot.
  all[7] = Prefab{"ExplosiveObstacle", [pile, sign, fireball](GameObject& root) {
                    ExplodeTrigger& e = MakeExplosive(root, pile, fireball, kPileShape, kPileCentre);
                    e.type = ExplodeTrigger::kGuardsLoseArea;
                    e.loseTrigger = &AddLoseArea(root, kPileLoseAreaAt, kPileLoseArea, sign, kPileSignAt);
                  }};
  return all;
}

}  // namespace hh
