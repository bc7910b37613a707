#include "HazardPrefabs.hpp"

#include <cmath>
#include <string>

#include "content/WorldArt.hpp"
#include "content/WorldPrefabKit.hpp"
#include "content/WorldPrefabs.hpp"
#include "helicopter/HeavyLoadGround.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Mathf.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/BridgeTrigger.hpp"
#include "world/ExplodeTrigger.hpp"
#include "world/ExplodeTriggerParent.hpp"
#include "world/LoseTrigger.hpp"
#include "world/WallManager.hpp"
#include "world/WallTriggerArea.hpp"

namespace hh {
namespace {

using Kit = WorldPrefabKit;

// --- the wall (constructions[1]) ------------------------------------------------
// Placed high (y 4.88 .. 7.94), from where it reaches down past the road and
// up past the flight ceiling (8), so that neither the helicopter nor a carried
// load can get over it: the only ways on are the ram, or shots and explosives.
constexpr Vec2 kWallSize{1.2f, 18.0f};
constexpr float kWallFoot = -12.0f;  // the wall's bottom, from its origin: well into the ground
constexpr Vec2 kWallCentre{0.0f, kWallFoot + kWallSize.y / 2.0f};
// Knocks count from a little before the bricks, so that a ram meets the trigger
// before the solid shape stops it.
constexpr float kKnockReach = 0.12f;
// A ram must swing this far clear of the bricks before it may knock again.
constexpr float kSwingClear = 1.2f;
// The lose area on the road in front of the wall: the vehicle stops before it
// touches the bricks. Tall, because the road may lie anywhere from 6.5 to 11.5
// below the wall's origin.
constexpr Vec2 kWallLoseArea{2.4f, 7.5f};
constexpr Vec2 kWallLoseAreaAt{-1.8f, -9.25f};
// The dust of a knock comes off the bricks at the height a ram usually swings.
constexpr Vec2 kDustAt{0.0f, -6.0f};
constexpr int kDustParticles = 28;
constexpr ParticleBurst::Range kDustSpeed{0.6f, 2.6f};
constexpr ParticleBurst::Range kDustLifetime{0.5f, 1.2f};
constexpr ParticleBurst::Range kDustSize{0.12f, 0.35f};
constexpr float kDustEndSize = 2.4f;
constexpr Color kDustColor = Color::Hex(0xd9a27f);
constexpr Color kDustFaded = Color::Hex(0xc9b8a8, 0.0f);
constexpr Vec2 kDustGravity{0.0f, -1.5f};
constexpr float kDustDrag = 1.2f;
// Bricks that tumble out when the wall comes down.
constexpr int kRubbleParticles = 18;
constexpr ParticleBurst::Range kRubbleSpeed{1.5f, 4.5f};
constexpr ParticleBurst::Range kRubbleLifetime{0.8f, 1.6f};
constexpr ParticleBurst::Range kRubbleSize{0.25f, 0.5f};
constexpr Vec2 kRubbleGravity{0.0f, -9.0f};
// "shake": a quick judder sideways; "destroy": it judders and sinks away
// into the ground behind the road.
constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeAmplitude = 0.08f;
constexpr float kShakeWaves = 5.0f;
constexpr float kCollapseSeconds = 1.6f;
constexpr float kCollapseDrop = kWallSize.y;
constexpr const char* kKnockSound = "wall_knock";

ParticleBurst& AddDust(GameObject& o) {
  auto* dust = o.AddComponent<ParticleBurst>();
  dust->burstCount = kDustParticles;
  dust->speed = kDustSpeed;
  dust->lifetime = kDustLifetime;
  dust->size = kDustSize;
  dust->endSize = kDustEndSize;
  dust->startColor = kDustColor;
  dust->endColor = kDustFaded;
  dust->gravity = kDustGravity;
  dust->drag = kDustDrag;
  dust->SetSortingLayer(Kit::kEffectsLayer);
  return *dust;
}

ParticleBurst& AddRubble(GameObject& o, const Sprite& brick) {
  auto* rubble = o.AddComponent<ParticleBurst>();
  rubble->sprite = brick;
  rubble->burstCount = kRubbleParticles;
  rubble->speed = kRubbleSpeed;
  rubble->lifetime = kRubbleLifetime;
  rubble->size = kRubbleSize;
  rubble->endSize = 1.0f;
  rubble->endColor = Color::White();
  rubble->gravity = kRubbleGravity;
  rubble->SetSortingLayer(Kit::kEffectsLayer);
  return *rubble;
}

float Judder(float t) { return kShakeAmplitude * std::sin(t * kShakeWaves * 2.0f * Mathf::kPi) * (1.0f - t); }

void AddWallAnimations(GameObject& wall, ParticleBurst& rubble, ParticleBurst& dust) {
  auto* animator = wall.AddComponent<Animator>();
  animator->AddTrigger(WallManager::kShake);
  animator->AddTrigger(WallManager::kDestroy);
  Transform* t = &wall.transform();
  auto base = std::make_shared<Vec2>();
  animator->AddState("Standing", 0.0f);
  Animator::State& shake = animator->AddState("Shake", kShakeSeconds, false, [t, base](float k) {
    t->SetLocalPosition(*base + Vec2{Judder(k), 0.0f});
  });
  shake.onEnter = [t, base] { *base = t->localPosition(); };
  Animator::State& fall = animator->AddState("Destroy", kCollapseSeconds, false, [t, base](float k) {
    t->SetLocalPosition(*base + Vec2{Judder(k), -kCollapseDrop * k * k});
  });
  fall.onEnter = [t, base, rubble = &rubble, dust = &dust] {
    *base = t->localPosition();
    rubble->Play();
    dust->Play();
  };
  animator->AddTransition("Standing", "Shake").WhenTrigger(WallManager::kShake);
  animator->AddTransition("Shake", "Standing").AfterExit();
  animator->AddAnyStateTransition("Destroy").WhenTrigger(WallManager::kDestroy);
}

// --- the drawbridge (constructions[5]) ------------------------------------------
// Two leaves stand up on hinges at the edges of a gap in the road. A load let
// go between them opens it: both swing down across the gap and meet, and the
// lose area in front of the gap goes. The origin is the middle of the gap at
// road height; the level cuts the gap 2 x kLeafHinge wide and deep enough that
// a load dropped in it lies below the leaves.
constexpr float kLeafHinge = 2.35f;      // the hinges, either side of the middle
constexpr float kLeafThickness = 0.44f;  // its top lies flush with the road when down
constexpr Vec2 kLeafShape{2.3f, 0.4f};
constexpr float kLeafMass = 2.0f;
constexpr float kLeafStanding = 80.0f;  // degrees up from the road, leaning over the gap
// Brackets in the gap walls that the leaves come to rest on.
constexpr Vec2 kBracket{0.5f, 0.2f};
constexpr float kBracketFromHinge = 0.35f;
// Where a load opens it: the air between the standing leaves.
constexpr Vec2 kOpenArea{3.4f, 2.2f};
constexpr Vec2 kOpenAreaAt{0.0f, 1.4f};
// From just before the gap over it, up past the tallest vehicle: the vehicle
// stops there rather than meeting a standing leaf.
constexpr Vec2 kBridgeLoseArea{1.2f, 4.0f};
constexpr Vec2 kBridgeLoseAreaAt{-kLeafHinge - 0.8f, 0.5f};
constexpr const char* kBridgeSound = "bridge_drop";

Rigidbody2D& AddLeaf(GameObject& root, const Sprite& picture, float side) {
  // side -1: the left leaf, hinged on the left edge, reaching right; +1 the other.
  GameObject& leaf = Kit::Child(root, side < 0 ? "LeftLeaf" : "RightLeaf", {side * kLeafHinge, -kLeafThickness / 2.0f});
  leaf.transform().SetLocalAngle(-side * kLeafStanding);
  Kit::AddPicture(leaf, picture);
  if (side > 0) leaf.transform().SetLocalScale({-1.0f, 1.0f});
  auto* body = leaf.AddComponent<Rigidbody2D>();
  body->SetMass(kLeafMass);
  body->SetFreezeRotation(true);
  Kit::AddBox(leaf, kLeafShape, {kLeafShape.x / 2.0f, 0.0f}, false);
  auto* hinge = leaf.AddComponent<HingeJoint2D>();
  hinge->SetConnectedBody(nullptr);
  hinge->SetUseLimits(true);
  // It turns down toward the road and no further.
  hinge->SetLimits(side < 0 ? JointAngleLimits2D{-kLeafStanding, 0.0f} : JointAngleLimits2D{0.0f, kLeafStanding});
  GameObject& bracket =
      Kit::Child(root, "Bracket", {side * (kLeafHinge - kBracketFromHinge), -kLeafThickness - kBracket.y / 2.0f});
  Kit::AddBox(bracket, kBracket, {}, false);
  return *body;
}

// --- the heavy loads (constructions[13] and [19]) ------------------------------------
// A heavy steel load resting on the chocks of its cradle, a stopper at its
// side holding it until it is first carried off. Only helicopter 10 can catch
// it; one explosives crate blows it up, and a vehicle that runs into it blows
// up with it, so it stands where the road does not go: [13] on a tall stand
// above the road (origin: the stand's top), [19] in its cradle on the ground
// beside the vehicle's way, before the start or past the goal (origin: the
// load's middle, 1.62 above the ground). Neither is needed to win a level.
constexpr Vec2 kHeavyShape{2.4f, 1.5f};
constexpr float kHeavyMass = 4.0f;
constexpr int kHeavyStrength = 19;  // one explosives crate (20)
constexpr float kChockTop = 0.82f;
constexpr Vec2 kChock{0.7f, kChockTop};
constexpr float kChockX = 0.91f;
constexpr float kHeavyRest = kChockTop + 0.8f;  // the load's middle above the cradle's foot
constexpr Vec2 kStopper{0.4f, 1.4f};
constexpr float kStopperX = 1.6f;
constexpr Vec2 kRestingArea{3.4f, 2.4f};
constexpr float kStandMastX = 1.0f;
constexpr float kStandHeight = 9.0f;  // from its top down into the ground
constexpr Vec2 kStandDeck{3.0f, 0.44f};

struct HeavyLoadPictures {
  Sprite cradle, stopper, heavy, fireball;
  explicit HeavyLoadPictures(const WorldArt& art)
      : cradle(Kit::SpriteOf(art, "heavy.cradle")),
        stopper(Kit::SpriteOf(art, "heavy.stopper")),
        heavy(Kit::SpriteOf(art, "load.heavy")),
        fireball(Kit::SpriteOf(art, "effect.explosion")) {}
};

void AddHeavyLoad(GameObject& root, const HeavyLoadPictures& p, Vec2 cradleFoot) {
  GameObject& bed = Kit::Child(root, "Cradle", cradleFoot);
  Kit::AddPicture(bed, p.cradle);
  for (float side : {-1.0f, 1.0f}) Kit::AddBox(bed, kChock, {side * kChockX, kChockTop / 2.0f}, false);

  GameObject& stop = Kit::Child(root, "Stopper", cradleFoot + Vec2{kStopperX, 0.0f});
  Kit::AddPicture(stop, p.stopper);
  Kit::AddBox(stop, kStopper, {0.0f, kStopper.y / 2.0f}, false);

  GameObject& place = Kit::Child(root, "RestingPlace", cradleFoot + Vec2{0.0f, kHeavyRest});
  Kit::AddBox(place, kRestingArea, {}, true);
  place.AddComponent<HeavyLoadGround>()->stopper = &stop;

  GameObject& load = Kit::Child(root, "HeavyLoad", cradleFoot + Vec2{0.0f, kHeavyRest});
  ExplodeTrigger& e = WorldPrefabs::Explosive(load, p.heavy, p.fireball, kHeavyShape, {});
  e.strength = kHeavyStrength;
  load.tag = "HeavyLoad";  // not a target for shots: the heavy hook or explosives
  load.AddComponent<Rigidbody2D>()->SetMass(kHeavyMass);
}

// --- the explosive pair (constructions[16]) ---------------------------------------
// Two stacks of explosive barrels either side of a lose area on the road: the
// way between them opens when both have gone. Each takes one explosives crate
// (or a rocket, a bomb, 20 bullets), so a level places it on the road only
// with two explosives crates to hand, and elsewhere as a target off the road.
// The origin is the road between the stacks.
constexpr float kStackSpacing = 2.8f;
constexpr Vec2 kStackShape{1.0f, 2.4f};
constexpr Vec2 kStackCentre{0.0f, 1.2f};
constexpr Vec2 kPairLoseArea{1.8f, 3.0f};
constexpr Vec2 kPairLoseAreaAt{0.0f, 1.3f};
constexpr Vec2 kPairSignAt{0.0f, -1.3f};

// --- the jeep trap bridge (constructions[17]) -------------------------------------
// A narrow plank bridge over a gap in the road, and over its planks a lose
// area that the level's own vehicle can never fire (it is harmless from the
// start) but that stops an attacking jeep on jeep levels: the pursuers will
// not take the planks. On other levels it is simply a bridge. It needs nothing
// from the player. The origin is the deck over the middle of the gap, at road
// height; the level cuts the gap 2 x kTrapHalfGap wide.
constexpr float kTrapHalfGap = 2.3f;
constexpr Vec2 kPlankShape{4.8f, 0.3f};
static_assert(kPlankShape.x / 2.0f > kTrapHalfGap, "the planks rest on both banks");
constexpr Vec2 kTrapArea{4.2f, 2.4f};
constexpr Vec2 kTrapAreaAt{0.0f, 1.3f};

}  // namespace

Prefab HazardPrefabs::HeavyLoadOnStand(const WorldArt& art) {
  Sprite mast = Kit::SpriteOf(art, "lift.tower");
  Sprite deck = Kit::SpriteOf(art, "lift.platform");
  HeavyLoadPictures pictures(art);
  return Prefab{"HeavyLoadOnStand", [mast, deck, pictures](GameObject& root) {
                  for (float side : {-1.0f, 1.0f}) {
                    Sprite tall = mast;
                    tall.size.y = kStandHeight;
                    Kit::AddPicture(Kit::Child(root, "Leg", {side * kStandMastX, -kStandHeight}), tall,
                                    Kit::kBehindGroundLayer, Kit::kBehindGroundOrder);
                  }
                  GameObject& top = Kit::Child(root, "Deck", {});
                  Kit::AddPicture(top, deck);
                  Kit::AddBox(top, kStandDeck, {0.0f, -kStandDeck.y / 2.0f}, false);
                  AddHeavyLoad(root, pictures, {});
                }};
}

Prefab HazardPrefabs::HeavyLoadInCradle(const WorldArt& art) {
  HeavyLoadPictures pictures(art);
  return Prefab{"HeavyLoadInCradle", [pictures](GameObject& root) {
                  AddHeavyLoad(root, pictures, {0.0f, -kHeavyRest});
                }};
}

Prefab HazardPrefabs::ExplosivePair(const WorldArt& art) {
  Sprite stack = Kit::SpriteOf(art, "explosiveStack");
  Sprite sign = Kit::SpriteOf(art, "danger.sign");
  Sprite fireball = Kit::SpriteOf(art, "effect.explosion");
  return Prefab{"ExplosivePair", [stack, sign, fireball](GameObject& root) {
                  auto* pair = root.AddComponent<ExplodeTriggerParent>();
                  GameObject& area = WorldPrefabs::DangerArea(root, kPairLoseAreaAt, kPairLoseArea, sign, kPairSignAt);
                  pair->loseTrigger = &area;
                  for (float side : {-1.0f, 1.0f}) {
                    GameObject& part =
                        Kit::Child(root, side < 0 ? "LeftStack" : "RightStack", {side * kStackSpacing / 2.0f, 0.0f});
                    ExplodeTrigger& e = WorldPrefabs::Explosive(part, stack, fireball, kStackShape, kStackCentre);
                    e.type = ExplodeTrigger::kOneOfPair;
                    e.loseTrigger = &area;
                  }
                }};
}

Prefab HazardPrefabs::JeepTrapBridge(const WorldArt& art) {
  Sprite planks = Kit::SpriteOf(art, "plankBridge");
  return Prefab{"JeepTrapBridge", [planks](GameObject& root) {
                  GameObject& deck = Kit::Child(root, "Planks", {});
                  Kit::AddPicture(deck, planks);
                  Kit::AddBox(deck, kPlankShape, {0.0f, -kPlankShape.y / 2.0f}, false);
                  GameObject& trap = Kit::Child(root, "JeepTrap", kTrapAreaAt);
                  Kit::AddBox(trap, kTrapArea, {}, true);
                  auto* lose = trap.AddComponent<LoseTrigger>();
                  lose->activated = true;
                  lose->isJeep = true;
                }};
}

Prefab HazardPrefabs::Drawbridge(const WorldArt& art) {
  Sprite leaf = Kit::SpriteOf(art, "drawbridge.leaf");
  Sprite sign = Kit::SpriteOf(art, "danger.sign");
  return Prefab{
      "Drawbridge", [leaf, sign](GameObject& root) {
        Rigidbody2D& left = AddLeaf(root, leaf, -1.0f);
        Rigidbody2D& right = AddLeaf(root, leaf, 1.0f);
        GameObject& area = Kit::Child(root, "LoseArea", kBridgeLoseAreaAt);
        Kit::AddBox(area, kBridgeLoseArea, {}, true);
        area.AddComponent<LoseTrigger>();
        Kit::AddPicture(Kit::Child(area, "DangerSign", {0.0f, -kBridgeLoseAreaAt.y}), sign, Kit::kWorldLayer, -1);

        GameObject& opener = Kit::Child(root, "OpenArea", kOpenAreaAt);
        Kit::AddBox(opener, kOpenArea, {}, true);
        Kit::AddSound(opener, kBridgeSound);
        auto* bridge = opener.AddComponent<BridgeTrigger>();
        bridge->bridgeLeft = &left;
        bridge->bridgeRight = &right;
        bridge->loseTrigger = &area;
      }};
}

Prefab HazardPrefabs::Wall(const WorldArt& art) {
  Sprite intact = Kit::SpriteOf(art, "wall");
  std::array<Sprite, WallManager::kPictures> cracked;
  for (int i = 0; i < WallManager::kPictures; ++i) cracked[i] = Kit::SpriteOf(art, "wall.hit" + std::to_string(i + 1));
  Sprite brick = Kit::SpriteOf(art, "wall.piece1");
  return Prefab{"Wall", [intact, cracked, brick](GameObject& root) {
                  // Shots and explosives crates burst on what carries this tag; the
                  // wall itself counts their hits (it has no hit points of its own).
                  root.tag = "Explodable";
                  // Drawn behind the ground, which hides its foot (and the wall as it sinks away).
                  Kit::AddPicture(root, intact, Kit::kBehindGroundLayer, Kit::kBehindGroundOrder);
                  Kit::AddSound(root, kKnockSound);
                  Kit::AddBox(root, kWallSize, kWallCentre, false);
                  Kit::AddBox(root, kWallSize + Vec2{2.0f * kKnockReach, 0.0f}, kWallCentre, true);

                  GameObject& area = Kit::Child(root, "LoseArea", kWallLoseAreaAt);
                  Kit::AddBox(area, kWallLoseArea, {}, true);
                  area.AddComponent<LoseTrigger>();

                  GameObject& around = Kit::Child(root, "Surroundings", {});
                  Kit::AddBox(around, kWallSize + Vec2{2.0f * kSwingClear, 0.0f}, kWallCentre, true);

                  ParticleBurst& dust = AddDust(Kit::Child(root, "Dust", kDustAt));
                  ParticleBurst& fallDust = AddDust(Kit::Child(root, "CollapseDust", kDustAt));
                  ParticleBurst& rubble = AddRubble(Kit::Child(root, "Rubble", kDustAt), brick);
                  AddWallAnimations(root, rubble, fallDust);

                  auto* wall = root.AddComponent<WallManager>();
                  wall->loseTrigger = &area;
                  wall->wallSprites = cracked;
                  wall->hitParticle = &dust;
                  around.AddComponent<WallTriggerArea>()->wallManager = wall;
                }};
}

}  // namespace hh
