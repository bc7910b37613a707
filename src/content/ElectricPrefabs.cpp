#include "ElectricPrefabs.hpp"

#include <string>

#include "content/WorldArt.hpp"
#include "content/WorldPrefabKit.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/HingeJoint2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/ElectricityTrigger.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {
namespace {

// The pylons stand this far outside the gap's edges.
constexpr float kPylonOutside = 0.55f;
// The target's area: wide and tall enough for a helicopter beside the target.
constexpr Vec2 kTargetArea{3.0f, 3.2f};
// The target object sits at the copper ball on top, where the beam strikes;
// the picture's foot stands on the pylon.
constexpr float kBallHeight = 1.3f;
constexpr Vec2 kBallPivot{0.5f, 0.81f};
constexpr Vec2 kTargetAreaOffset{0.0f, 0.8f - kBallHeight};
constexpr const char* kTargetSound = "lightning";

// A leaf turns about its hinge at the gap's edge, a hair above the road so
// that turning down it does not scrape into it; lowered, it lies on the road
// where there is one, a low step for the wheels. Raised, it leans 10 degrees
// over the gap, so that it falls that way when let go.
constexpr float kLeafThickness = 0.12f;
constexpr float kHingeAboveRoad = kLeafThickness / 2.0f + 0.01f;
constexpr float kRaisedAngle = 80.0f;
// Lowered, the two leaves' tips stop just short of each other.
constexpr float kLeafGap = 0.05f;
constexpr float kLeafMass = 4.0f;

// The vehicle stops short of the raised leaves: the area starts a truck's
// nose ahead of the gap and reaches above the tallest vehicle.
constexpr float kLoseAreaAhead = 1.2f;
constexpr float kLoseAreaHeight = 3.0f;
constexpr float kLoseAreaDepth = 1.0f;  // below the road
constexpr float kSignAhead = 2.0f;      // the danger sign, from the gap's left edge

// Behind the vehicles on the world's layer; the pylons behind the ground, so
// a pylon on a road higher than the start road sinks into it.
constexpr int kBehindVehicles = -1;

struct Art {
  Sprite target, pylon, leaf, sign;
};

using Kit = WorldPrefabKit;

// side -1 is the left leaf, hinged at the gap's left edge; +1 the right one.
Rigidbody2D& Leaf(GameObject& root, const Art& art, float gap, float side) {
  const float road = -ElectricPrefabs::kRoadBelow;
  GameObject& leaf = Kit::Child(root, side < 0 ? "LeftLeaf" : "RightLeaf", {side * gap / 2.0f, road + kHingeAboveRoad});
  // The right leaf is the left one turned over: it reaches left from its hinge.
  leaf.transform().SetLocalAngle(-side * kRaisedAngle);
  SpriteRenderer& picture = Kit::AddPicture(leaf, art.leaf, Kit::kWorldLayer, kBehindVehicles);
  picture.flipX = side > 0;
  auto* body = leaf.AddComponent<Rigidbody2D>();
  body->SetMass(kLeafMass);
  body->SetFreezeRotation(true);
  const float length = gap / 2.0f - kLeafGap;
  auto* deck = leaf.AddComponent<BoxCollider2D>();
  deck->SetSize({length, kLeafThickness});
  deck->SetOffset({-side * length / 2.0f, 0.0f});
  auto* hinge = leaf.AddComponent<HingeJoint2D>();
  hinge->SetUseLimits(true);
  // Down to level, and no further: the left leaf turns clockwise, the right one back.
  hinge->SetLimits(side < 0 ? JointAngleLimits2D{-kRaisedAngle, 0.0f} : JointAngleLimits2D{0.0f, kRaisedAngle});
  return *body;
}

ElectricityTrigger& Target(GameObject& root, const Art& art, float x, Rigidbody2D& leaf, GameObject& loseArea) {
  GameObject& pylon = Kit::Child(root, "Pylon", {x, -ElectricPrefabs::kRoadBelow});
  Sprite mast = art.pylon;
  mast.size.y = ElectricPrefabs::kRoadBelow;  // from the road up to the target's foot
  Kit::AddPicture(pylon, mast, Kit::kBehindGroundLayer, Kit::kBehindGroundOrder);
  GameObject& target = Kit::Child(root, "ElectricTarget", {x, kBallHeight});
  Sprite ball = art.target;
  ball.pivot = kBallPivot;
  Kit::AddPicture(target, ball);
  auto* area = target.AddComponent<BoxCollider2D>();
  area->SetSize(kTargetArea);
  area->SetOffset(kTargetAreaOffset);
  area->SetTrigger(true);
  Kit::AddSound(target, kTargetSound);
  auto* trigger = target.AddComponent<ElectricityTrigger>();
  trigger->bridge = &leaf;
  trigger->loseTrigger = &loseArea;
  return *trigger;
}

GameObject& LoseArea(GameObject& root, const Art& art, float gap) {
  const float road = -ElectricPrefabs::kRoadBelow;
  const float left = -gap / 2.0f - kLoseAreaAhead, right = gap / 2.0f;
  const float bottom = road - kLoseAreaDepth, top = road + kLoseAreaHeight;
  GameObject& area = Kit::Child(root, "LoseArea", {(left + right) / 2.0f, (bottom + top) / 2.0f});
  auto* box = area.AddComponent<BoxCollider2D>();
  box->SetSize({right - left, top - bottom});
  box->SetTrigger(true);
  area.AddComponent<LoseTrigger>();
  GameObject& sign = Kit::Child(area, "DangerSign", {-gap / 2.0f - kSignAhead - area.transform().localPosition().x,
                                                road - area.transform().localPosition().y});
  Kit::AddPicture(sign, art.sign, Kit::kWorldLayer, kBehindVehicles);
  return area;
}

Prefab Bridge(const char* name, float gap, const char* leafPicture) {
  const WorldArt world = WorldArt::LoadDefault();
  Art art{Kit::SpriteOf(world, "electric.target"), Kit::SpriteOf(world, "electric.pylon"),
          Kit::SpriteOf(world, leafPicture), Kit::SpriteOf(world, "danger.sign")};
  return {name, [art, gap](GameObject& root) {
            GameObject& loseArea = LoseArea(root, art, gap);
            Rigidbody2D& left = Leaf(root, art, gap, -1.0f);
            Rigidbody2D& right = Leaf(root, art, gap, 1.0f);
            const float pylonX = gap / 2.0f + kPylonOutside;
            ElectricityTrigger& a = Target(root, art, -pylonX, left, loseArea);
            ElectricityTrigger& b = Target(root, art, pylonX, right, loseArea);
            a.secondTrigger = &b;
            b.secondTrigger = &a;
          }};
}

}  // namespace

Prefab ElectricPrefabs::WideBridge() { return Bridge("ElectricBridgeWide", kWideGap, "electric.halfWide"); }
Prefab ElectricPrefabs::NarrowBridge() { return Bridge("ElectricBridgeNarrow", kNarrowGap, "electric.halfNarrow"); }

}  // namespace hh
