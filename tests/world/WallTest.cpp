// The breakable wall of the level builder's templates, in the game scene with
// real physics: a ram swung into it, pressed against it, shots and explosives.
#include <gtest/gtest.h>

#include <string>

#include "WorldFixture.hpp"
#include "helicopter/HandlerTrigger.hpp"
#include "helicopter/HelicopterJoystick.hpp"
#include "platform/physics/FixedJoint2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "world/WallManager.hpp"

namespace hh {
namespace {

constexpr int kWall = 1;
constexpr int kRam = 3;
constexpr int kExplosives = 4;

class WallTest : public testing::WorldFixture {
 protected:
  // Placed as the levels place it: high, reaching down past the road.
  static constexpr Vec2 kWallAt{5.0f, 5.5f};
  static constexpr float kSwingHeight = -1.0f;  // where a hook carries the ram
  static constexpr float kSwingSpeed = 4.0f;

  void SetUp() override {
    WorldFixture::SetUp();
    wall = Construction(kWall, kWallAt).GetComponent<WallManager>();
  }

  // A ram hanging still in the air well clear of the wall, as on a hook.
  GameObject& HeldRam() {
    GameObject& ram = Load(kRam, {kWallAt.x - 4.5f, kSwingHeight});
    ram.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    return ram;
  }
  // Until the time is up or the pushed object is gone (an explosives crate bursts).
  void Push(GameObject& o, float vx, float seconds) {
    Ref<Rigidbody2D> body = o.GetComponent<Rigidbody2D>();
    for (float t = 0.0f; t < seconds && body; t += kFrame) {
      body->SetVelocity({vx, 0.0f});
      body->SetAngularVelocity(0.0f);
      Frame();
    }
  }
  void Swing(GameObject& ram) {
    Push(ram, kSwingSpeed, 1.4f);   // into the bricks
    Push(ram, -kSwingSpeed, 1.0f);  // back out, clear of the wall
  }
  void Shoot(const std::string& tag, float wallX = kWallAt.x) { WorldFixture::Shoot(tag, {wallX, kSwingHeight}); }
  const std::string& Picture() const { return wall->GetComponent<SpriteRenderer>()->sprite.path; }
  bool WayShut() const { return wall->loseTrigger->activeSelf(); }

  WallManager* wall = nullptr;
};

TEST_F(WallTest, SixSwingsOfTheRamBreakItThePicturesCrackingOnTheWay) {
  GameObject& ram = HeldRam();
  for (int hit = 1; hit <= WallManager::kPictures; ++hit) {
    Swing(ram);
    EXPECT_EQ(wall->currentHit, hit);
    EXPECT_NE(Picture().find("wall_hit" + std::to_string(hit)), std::string::npos) << Picture();
    EXPECT_TRUE(WayShut());
  }
  Swing(ram);
  EXPECT_TRUE(wall->broken());
  EXPECT_FALSE(WayShut()) << "the lose area in front of it went";
  EXPECT_NE(Picture().find("wall_hit5"), std::string::npos);
  Seconds(2.0f);
  EXPECT_LT(wall->transform().position().y, kWallAt.y - 17.0f) << "it came down, into the ground";

  // The truck now drives through where the wall stood.
  Drive();
  Seconds(7.0f);
  EXPECT_GT(TruckX(), kWallAt.x + 2.0f);
  EXPECT_FALSE(session->gameLose);
}

TEST_F(WallTest, TheHelicopterSwingingARamOnItsHookKnocksItDown) {
  HelicopterController& model = *helicopter->currentHelicopter;
  model.gameObject().SetActive(true);
  model.transform().SetPosition({kWallAt.x - 7.0f, 0.0f});
  Frame();
  const auto* hook = helicopter->handlerTrigger.get();
  Load(kRam, hook->transform().TransformPoint(hook->GetComponent<BoxCollider2D>()->offset()));
  helicopter->TakeLoadButton();
  Frame();
  ASSERT_TRUE(helicopter->loadJoint->enabled()) << "the ram is on the hook";
  auto& stick = helicopter->helicopterJoystick->inputVector;
  for (int swing = 0; swing < 12 && !wall->broken(); ++swing) {
    const int before = wall->currentHit;
    stick = {1.0f, 0.1f};
    for (float t = 0.0f; t < 4.0f && wall->currentHit == before && !wall->broken(); t += kFrame) Frame();
    stick = {-1.0f, 0.1f};
    Seconds(1.2f);
  }
  stick = {};
  EXPECT_TRUE(wall->broken());
  EXPECT_EQ(wall->currentHit, WallManager::kPictures) << "five cracks, and the sixth knock broke it";
}

TEST_F(WallTest, ARamPressedAgainstItCountsOnceUntilItSwingsClear) {
  GameObject& ram = HeldRam();
  Push(ram, kSwingSpeed, 3.0f);
  EXPECT_EQ(wall->currentHit, 1);
  Push(ram, -1.0f, 0.3f);  // a little way back, still beside the wall
  Push(ram, kSwingSpeed, 0.5f);
  EXPECT_EQ(wall->currentHit, 1) << "it never left the wall's surroundings";
  Swing(ram);
  Swing(ram);
  EXPECT_EQ(wall->currentHit, 2) << "clear of the surroundings, the next knock counts";
}

TEST_F(WallTest, ARocketOrABombBreaksItAtOnce) {
  float x = kWallAt.x;
  for (const char* tag : {"Rocket", "Bomb"}) {
    SCOPED_TRACE(tag);
    x += 6.0f;
    auto* other = Construction(kWall, {x, kWallAt.y}).GetComponent<WallManager>();
    Shoot(tag, x);
    EXPECT_TRUE(other->broken());
    EXPECT_FALSE(other->loseTrigger->activeSelf());
  }
}

TEST_F(WallTest, AnExplosivesCrateSetAgainstItBreaksIt) {
  GameObject& crate = Load(kExplosives, {kWallAt.x - 3.0f, kSwingHeight});
  crate.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
  Push(crate, kSwingSpeed, 1.0f);
  EXPECT_TRUE(wall->broken());
}

TEST_F(WallTest, FiveBulletsLeaveItStandingTheSixthBreaksIt) {
  for (int i = 0; i < WallManager::kPictures; ++i) Shoot("Bullet");
  EXPECT_EQ(wall->currentHit, WallManager::kPictures);
  EXPECT_FALSE(wall->broken());
  Shoot("Bullet");
  EXPECT_TRUE(wall->broken());
}

TEST_F(WallTest, AStandingWallStopsTheTruck) {
  Drive();
  Seconds(7.0f);
  EXPECT_TRUE(session->gameLose);
  EXPECT_LT(TruckX(), kWallAt.x);
}

}  // namespace
}  // namespace hh
