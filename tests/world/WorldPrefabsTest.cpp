#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WorldScene.hpp"
#include "content/WorldArt.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/ExplodeTrigger.hpp"
#include "world/ExplodeTriggerParent.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {
namespace {

constexpr float kRoad = -3.8f;
constexpr float kDropHeight = 0.5f;   // above the ground, as layouts place loads
constexpr float kSettleSeconds = 2.0f;
constexpr float kRestTolerance = 0.06f;
constexpr float kSlopeDegrees = 20.0f;  // steeper than any braking or tilting the loads must ride out
constexpr float kSlideTolerance = 0.05f;
constexpr float kCaseSpacing = 20.0f;
constexpr float kStackStep = 1.3f;  // how the layouts stack small crates
constexpr int kStackHeight = 3;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

struct LoadCase {
  const char* picture;
  const char* tag;
};
// By template index.
const LoadCase kLoads[] = {{"load.largeCrate", "Load"}, {"load.smallCrate", "Load"}, {"load.barrel", "Load"},
                           {"load.ram", "Ram"},         {"load.explosives", "ExplodableLoad"},
                           {"load.coal", "Coal"}};

class WorldPrefabsTest : public testing::WorldScene {
 protected:
  // A wide static slab whose top face passes through `top`, tilted about that point.
  void Slab(Vec2 top, float degrees = 0.0f) {
    constexpr float kThickness = 1.0f;
    constexpr float kWidth = 12.0f;
    GameObject* g = rt.CreateObject("ground");
    g->tag = "Ground";
    float a = degrees * kDegreesToRadians;
    g->transform().SetPosition(top + Vec2{std::sin(a), -std::cos(a)} * (kThickness / 2));
    g->transform().SetAngle(degrees);
    g->AddComponent<BoxCollider2D>()->SetSize({kWidth, kThickness});
  }
  WorldArt art = WorldArt::LoadDefault();
};

// Each load falls onto the road and rests on the bottom of its picture, so its
// shape is the one drawn; and it sits still on a slope, so it rides a truck bed.
TEST_F(WorldPrefabsTest, LoadsRestWhereTheyAreDrawnAndHoldOnASlope) {
  ASSERT_EQ(loads.size(), std::size(kLoads));
  for (size_t i = 0; i < loads.size(); ++i) {
    SCOPED_TRACE(loads[i].name);
    float x = kCaseSpacing * static_cast<float>(i);
    const WorldPicture* picture = art.Find(kLoads[i].picture);
    ASSERT_NE(picture, nullptr);
    float halfHeight = picture->size.y / 2;

    Slab({x, kRoad});
    GameObject* flat = Place(loads[i], {x, kRoad + halfHeight + kDropHeight});
    Slab({x, kRoad - kCaseSpacing}, kSlopeDegrees);
    Vec2 onSlope{x, kRoad - kCaseSpacing + halfHeight / std::cos(kSlopeDegrees * kDegreesToRadians) + kDropHeight};
    GameObject* tilted = Place(loads[i], onSlope);
    // It lands and settles, then must not creep.
    tilted->transform().SetAngle(kSlopeDegrees);
    Seconds(kSettleSeconds);
    Vec2 settled = tilted->transform().position();
    Seconds(kSettleSeconds);

    EXPECT_EQ(flat->tag, kLoads[i].tag);
    auto* body = flat->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), BodyType::Dynamic);
    EXPECT_EQ(flat->GetComponent<SpriteRenderer>()->sortingLayer(), "Default");
    EXPECT_NEAR(flat->transform().position().y, kRoad + halfHeight, kRestTolerance);
    EXPECT_NEAR(flat->transform().position().x, x, kRestTolerance);
    EXPECT_LT(Vec2::Distance(tilted->transform().position(), settled), kSlideTolerance);
  }
}

TEST_F(WorldPrefabsTest, SmallCratesStandInAColumn) {
  constexpr int kSmall = 1;
  Slab({0.0f, kRoad});
  std::vector<GameObject*> column;
  for (int i = 0; i < kStackHeight; ++i)
    column.push_back(Place(loads[kSmall], {0.0f, kRoad + kDropHeight + kStackStep * static_cast<float>(i)}));
  Seconds(2 * kSettleSeconds);
  for (int i = 0; i < kStackHeight; ++i) {
    SCOPED_TRACE(i);
    Vec2 at = column[static_cast<size_t>(i)]->transform().position();
    EXPECT_NEAR(at.x, 0.0f, kRestTolerance);
    EXPECT_NEAR(at.y, kRoad + 0.5f + static_cast<float>(i), kRestTolerance);
  }
}

// The level layouts reach into a construction by hierarchy order: the first
// lose area and the first two explosive parts.
TEST_F(WorldPrefabsTest, ExplosiveConstructionsKeepTheOrderLayoutsAddress) {
  GameObject* pile = Place(constructions[7], {});
  std::vector<ExplodeTrigger*> parts = pile->GetComponentsInChildren<ExplodeTrigger>();
  std::vector<LoseTrigger*> areas = pile->GetComponentsInChildren<LoseTrigger>();
  ASSERT_EQ(parts.size(), 1u);
  ASSERT_FALSE(areas.empty());
  EXPECT_EQ(parts[0]->type, ExplodeTrigger::kGuardsLoseArea);
  EXPECT_EQ(parts[0]->loseTrigger.get(), &areas[0]->gameObject());

  GameObject* gate = Place(constructions[2], {kCaseSpacing, 0.0f});
  parts = gate->GetComponentsInChildren<ExplodeTrigger>();
  areas = gate->GetComponentsInChildren<LoseTrigger>();
  ASSERT_EQ(parts.size(), 2u);
  ASSERT_FALSE(areas.empty());
  EXPECT_EQ(gate->GetComponent<ExplodeTriggerParent>()->loseTrigger.get(), &areas[0]->gameObject());
  EXPECT_LT(parts[0]->transform().position().x, parts[1]->transform().position().x);

  for (ExplodeTrigger* part : {pile->GetComponent<ExplodeTrigger>(), parts[0], parts[1]}) {
    SCOPED_TRACE(part->gameObject().name);
    EXPECT_EQ(part->gameObject().tag, "Explodable");
    EXPECT_EQ(part->gameObject().GetComponentInParent<ExplodeTriggerParent>() != nullptr,
              part->type == ExplodeTrigger::kOneOfPair);
    ASSERT_TRUE(part->explosion);
    EXPECT_FALSE(part->explosion->activeSelf());
  }
}

// What the explosives' own explosion relies on: the one box on the load is its
// trigger area, with its solid shape beside it, and the fireball waits inside.
TEST_F(WorldPrefabsTest, ExplosivesCarryATriggerBoxAndAWaitingExplosion) {
  constexpr int kExplosives = 4;
  GameObject* load = Place(loads[kExplosives], {});
  auto* box = load->GetComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  bool solid = false;
  for (Collider2D* c : load->GetComponentsInChildren<Collider2D>()) solid = solid || !c->isTrigger();
  EXPECT_TRUE(solid);
  ASSERT_EQ(load->transform().childCount(), 1);
  EXPECT_FALSE(load->transform().GetChild(0)->gameObject().activeSelf());
}

// Constructions that come later are named but empty; placing every template
// and running a while must be harmless.
TEST_F(WorldPrefabsTest, EveryConstructionPlacesHarmlessly) {
  std::vector<Ref<GameObject>> placed;
  for (size_t i = 0; i < constructions.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(constructions[i].name.empty());
    Vec2 at{kCaseSpacing * static_cast<float>(i), 0.0f};
    GameObject* o = Place(constructions[i], at);
    EXPECT_EQ(o->transform().position(), at);
    placed.push_back(o);
  }
  Seconds(kSettleSeconds);
  for (const Ref<GameObject>& o : placed) EXPECT_TRUE(o);
}

}  // namespace
}  // namespace hh
