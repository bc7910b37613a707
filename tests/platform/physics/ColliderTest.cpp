/*
 * Checks what colliders look like to the world: to raycasts, to point queries, to falling or
 * flying bodies and to the layer matrix. Shapes are placed through their objects' transforms, and
 * expected hits follow from half extents and offsets. Queries are made straight after setup in
 * some tests, so new colliders must be found without a step. The layer tests use two layers whose
 * pairing is switched in the world, and then watch whether a crate lands or falls through.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsScene.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"

namespace hh::testing {
namespace {

using ColliderTest = PhysicsScene;

constexpr int kSolidLayer = 8;
constexpr int kGhostLayer = 9;

TEST_F(ColliderTest, RaycastFindsTheNearestSolidColliderInTheMask) {
  // The trigger spans y = 7.5 to 8.5, between the ray's start and the first solid box. Rays pass
  // it, but OverlapPoint does report it.
  Zone("mist", {0.0f, 8.0f}, {4.0f, 1.0f});
  GameObject* high = rt.CreateObject("high");
  high->transform().SetPosition({0.0f, 5.0f});
  high->AddComponent<BoxCollider2D>();
  high->layer = kGhostLayer;
  GameObject* low = rt.CreateObject("low");
  low->transform().SetPosition({0.0f, 2.0f});
  low->AddComponent<BoxCollider2D>();
  low->layer = kSolidLayer;

  RaycastHit2D hit = world->Raycast({0.0f, 10.0f}, {0.0f, 0.0f});
  ASSERT_TRUE(hit) << "the trigger on the way is passed through";
  EXPECT_EQ(&hit.collider->gameObject(), high);
  // The upper box is one unit high around y = 5, so its top is at 5.5 and the distance from y = 10
  // is 4.5.
  EXPECT_NEAR(hit.point.y, 5.5f, 0.02f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit.distance, 4.5f, 0.02f);

  // The mask has one bit for each layer. Only the bit of kSolidLayer is set, so the nearer box on
  // kGhostLayer is skipped.
  hit = world->Raycast({0.0f, 10.0f}, {0.0f, 0.0f}, 1 << kSolidLayer);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->gameObject(), low);

  EXPECT_FALSE(world->Raycast({0.0f, 10.0f}, {0.0f, 6.0f}));   // stops short
  EXPECT_FALSE(world->Raycast({0.0f, 10.0f}, {0.0f, 10.0f}));  // no length
  EXPECT_EQ(world->OverlapPoint({0.0f, 8.0f})->gameObject().name, "mist");
  EXPECT_EQ(world->OverlapPoint({0.0f, 8.0f}, 1 << kSolidLayer), nullptr);
}

// A U-shaped block, drawn either way round: rays into the valley must reach
// its floor, not stop at a hull spanning the rims.
class ValleyTest : public PhysicsScene, public ::testing::WithParamInterface<bool> {};

TEST_P(ValleyTest, ConcaveOutlineCollidesWhereItIsSolid) {
  // These corners run counterclockwise. Reversing them gives the same solid with the other
  // winding, and both must pass the same checks.
  std::vector<Vec2> u = {{-5, 0}, {5, 0}, {5, 4}, {3, 4}, {2, 1.5f}, {0, 1}, {-2, 1.5f}, {-3, 4}, {-5, 4}};
  if (GetParam()) std::reverse(u.begin(), u.end());
  GameObject* block = rt.CreateObject("block");
  block->transform().SetPosition({0.0f, -10.0f});
  auto* poly = block->AddComponent<PolygonCollider2D>();
  poly->SetPoints(u);
  ASSERT_TRUE(poly->valid());
  // A concave outline cannot be one convex shape, so at least two pieces are needed.
  EXPECT_GE(poly->pieceCount(), 2);

  RaycastHit2D floor = world->Raycast({0.0f, 0.0f}, {0.0f, -20.0f});
  ASSERT_TRUE(floor);
  // Heights are local values less 10: the floor corner (0, 1) lies at y = -9 and the rim at local
  // height 4 lies at y = -6.
  EXPECT_NEAR(floor.point.y, -9.0f, 0.02f);
  RaycastHit2D rim = world->Raycast({4.0f, 0.0f}, {4.0f, -20.0f});
  ASSERT_TRUE(rim);
  EXPECT_NEAR(rim.point.y, -6.0f, 0.02f);
  EXPECT_EQ(world->OverlapPoint({0.0f, -7.0f}), nullptr) << "the valley's air";
  EXPECT_EQ(world->OverlapPoint({-4.0f, -7.0f}), poly);

  // A ball dropped into the valley comes to rest on its floor.
  GameObject* ball = Ball("ball", {0.0f, -3.0f}, 0.4f);
  Steps(150);
  // The floor is a shallow V with slope 0.25, so the ball touches both sides and its centre rests
  // 0.4 * sqrt(1 + 0.25²) = 0.412 above the corner, within the tolerance.
  EXPECT_NEAR(ball->transform().position().y, -9.0f + 0.4f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Windings, ValleyTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "clockwise" : "counterClockwise"; });

TEST_F(ColliderTest, ShapesFollowTheColliderObjectsPoseAndScaleOnItsBody) {
  GameObject* body = Box("body", {10.0f, 0.0f}, {1.0f, 1.0f});
  body->GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Static);
  body->transform().SetAngle(90.0f);
  GameObject* arm = rt.CreateObject("arm", &body->transform());
  arm->transform().SetLocalPosition({3.0f, 0.0f});
  arm->transform().SetLocalScale({2.0f, 1.0f});
  auto* box = arm->AddComponent<BoxCollider2D>();
  box->SetSize({1.0f, 0.5f});
  box->SetOffset({0.5f, 0.0f});
  EXPECT_EQ(box->attachedRigidbody(), body->GetComponent<Rigidbody2D>());
  Steps(1);  // the body takes up its turned transform
  // The arm points up from the body; the box spans 2 x 0.5 around (0, 1) past it.
  Bounds2D b = box->bounds();
  EXPECT_NEAR(b.center().x, 10.0f, 1e-3f);
  EXPECT_NEAR(b.center().y, 4.0f, 1e-3f);
  EXPECT_NEAR(b.size().x, 0.5f, 1e-3f);
  EXPECT_NEAR(b.size().y, 2.0f, 1e-3f);

  auto* circle = arm->AddComponent<CircleCollider2D>();
  circle->SetRadius(0.5f);
  // A circle cannot be stretched along one axis. With scale (2, 1) the radius becomes 0.5 * 2 = 1
  // and the bounds are 2 wide.
  EXPECT_NEAR(circle->bounds().size().x, 2.0f, 1e-3f) << "the larger scale factor wins";
}

TEST_F(ColliderTest, EdgeChainStopsThingsFromEitherSide) {
  GameObject* line = rt.CreateObject("line");
  line->AddComponent<EdgeCollider2D>()->SetPoints({{-6, 0}, {-2, 0.5f}, {2, 0.5f}, {6, 0}});
  world->SetGravity({0.0f, 0.0f});
  GameObject* above = Ball("above", {0.0f, 3.0f}, 0.3f);
  GameObject* below = Ball("below", {0.0f, -3.0f}, 0.3f);
  above->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, -5.0f});
  below->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, 5.0f});
  // 60 steps at 5 m/s would carry each ball 6 m, well past the line, if nothing stopped it.
  Steps(60);
  EXPECT_GT(above->transform().position().y, 0.5f);
  EXPECT_LT(below->transform().position().y, 0.5f);
  EXPECT_EQ(world->OverlapPoint({0.0f, 0.5f}), nullptr) << "a line contains no point";
}

TEST_F(ColliderTest, LayerMatrixDecidesWhatMeets) {
  struct Case {
    bool collide;
    bool triggerMeets;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    // The log belongs to the fixture and outlives a pass, so reports from the first case would
    // spoil the count of the second.
    log.clear();
    world->SetLayerCollision(kSolidLayer, kGhostLayer, c.collide);
    GameObject* ground = Ground(0.0f);
    ground->layer = kSolidLayer;
    GameObject* zone = Zone("zone", {0.0f, 4.0f}, {4.0f, 1.0f});
    zone->layer = kSolidLayer;
    Listen(zone);
    GameObject* crate = Box("crate", {0.0f, 6.0f}, {1.0f, 1.0f});
    crate->layer = kGhostLayer;
    // 2 s of free fall is nearly 20 m. The crate therefore either rests with its centre at 0.5 or
    // ends far below -5.
    Steps(100);
    if (c.collide) EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
    else EXPECT_LT(crate->transform().position().y, -5.0f);
    EXPECT_EQ(Count("zone enter crate"), c.triggerMeets ? 1u : 0u);
    // The pair was set as solid and ghost but is read the other way round, because the matrix is
    // symmetric.
    EXPECT_EQ(world->GetLayerCollision(kGhostLayer, kSolidLayer), c.collide);
    Destroy(ground);
    Destroy(zone);
    Destroy(crate);
  }
}

TEST_F(ColliderTest, ChangingLayersAtRunTimeReFilters) {
  world->SetLayerCollision(kSolidLayer, kGhostLayer, false);
  GameObject* ground = Ground(0.0f);
  ground->layer = kSolidLayer;
  GameObject* crate = Box("crate", {0.0f, 0.5f}, {1.0f, 1.0f});
  Steps(20);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  // The pair was switched off before the crate had this layer. The contact it already rests on
  // must be dropped, and 0.6 s of falling then takes it about 1.8 m down.
  crate->layer = kGhostLayer;
  Steps(30);
  EXPECT_LT(crate->transform().position().y, -1.0f);
}

}  // namespace
}  // namespace hh::testing
