#include <gtest/gtest.h>

#include <string>

#include "PlayedLevel.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "world/ExplodeTrigger.hpp"

namespace hh {
namespace {

constexpr const char* kAbilityButton = "SpecialAbilityButton";
constexpr int kExplosiveObstacle = 7;  // 19 hit points
constexpr int kObstacleStrength = 19;

class AbilitiesTest : public testing::PlayedLevel {
 protected:
  int Live(const std::string& name) { return CountNamed(name); }
  ExplodeTrigger& Obstacle(GameObject* o) { return *o->GetComponent<ExplodeTrigger>(); }
  bool ButtonListens() { return helicopter->specialAbilityButton->GetComponent<Button>()->enabled(); }
};

// Helicopter 11 fires the rocket it carries; the next one hangs at once, and
// the first blows up the obstacle ahead while the button cools down.
TEST_F(AbilitiesTest, ARocketBlowsUpTheObstacleAndTheNextHangsAtOnce) {
  Play(HelicopterActivator::kRocketHelicopter);
  PutHelicopter({12.0f, 3.0f});
  GameObject* obstacle = PlaceConstruction(kExplosiveObstacle, {17.0f, 0.5f});
  Frame();
  Rigidbody2D* loaded = helicopter->rocketJoint->connectedBody();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Live("Rocket"), 1);

  Tap(kAbilityButton);
  EXPECT_EQ(Live("Rocket"), 2);
  Rigidbody2D* next = helicopter->rocketJoint->connectedBody();
  EXPECT_NE(next, loaded) << "a new rocket hangs on the joint";
  EXPECT_TRUE(helicopter->rocketJoint->enabled());
  EXPECT_FALSE(ButtonListens());
  EXPECT_FLOAT_EQ(helicopter->cooldownImage->fillAmount, 1.0f - 1.0f / 60.0f / helicopter->rocketWaitTime);

  Tap(kAbilityButton);
  EXPECT_EQ(Live("Rocket"), 2) << "nothing fires while the button cools down";

  FramesFor(1.5);
  EXPECT_FALSE(Obstacle(obstacle).canDestroy) << "the rocket went off on the obstacle";
  EXPECT_LT(Obstacle(obstacle).strength, 0);
  EXPECT_NEAR(helicopter->cooldownImage->fillAmount, 0.2f, 0.05f);
  FramesFor(0.5);
  EXPECT_TRUE(ButtonListens());
  EXPECT_FALSE(helicopter->coolingDown);
}

// A restart brings a fresh helicopter with a fresh rocket; the one the old
// model carried goes with it rather than fall out of the world.
TEST_F(AbilitiesTest, ARestartLeavesOneRocketHanging) {
  Play(HelicopterActivator::kRocketHelicopter);
  PutHelicopter({12.0f, 3.0f});
  FramesFor(0.2);
  Play(HelicopterActivator::kRocketHelicopter);
  FramesFor(0.2);
  EXPECT_EQ(Live("Rocket"), 1);
  EXPECT_TRUE(helicopter->rocketJoint->enabled());
}

// One bullet per short tap, 0.1 s after it; the obstacle stands after 19 and
// goes with the 20th.
TEST_F(AbilitiesTest, TheMachineGunNeedsTwentyBullets) {
  Play(HelicopterActivator::kGunHelicopter);
  PutHelicopter({12.0f, 3.0f});
  GameObject* obstacle = PlaceConstruction(kExplosiveObstacle, {16.0f, 2.0f});
  Frame();
  for (int shot = 1; shot <= kObstacleStrength + 1; ++shot) {
    SCOPED_TRACE("bullet " + std::to_string(shot));
    PressDown(kAbilityButton);
    LiftFinger();
    EXPECT_EQ(Live("Bullet"), 0) << "the bullet leaves 0.1 s after the press";
    FramesFor(0.1);
    EXPECT_EQ(Live("Bullet"), 1);
    FramesFor(0.5);
    EXPECT_EQ(Live("Bullet"), 0) << "it hit and went";
    EXPECT_EQ(Obstacle(obstacle).strength, kObstacleStrength - shot);
    EXPECT_EQ(Obstacle(obstacle).canDestroy, shot <= kObstacleStrength);
  }
}

// Held down, the gun fires ten a second; let go, it stops after the shot
// already on its way.
TEST_F(AbilitiesTest, HeldDownTheGunFiresTenASecond) {
  Play(HelicopterActivator::kGunHelicopter);
  PutHelicopter({12.0f, 6.0f});
  PressDown(kAbilityButton);
  EXPECT_TRUE(helicopter->bulletOn);
  EXPECT_TRUE(helicopter->gameSound->isPlaying());
  int fired = 0;
  for (int i = 0; i < 60; ++i) {
    const int before = Live("Bullet");
    Frame();
    if (Live("Bullet") > before) ++fired;
  }
  EXPECT_NEAR(fired, 10, 1);
  LiftFinger();
  EXPECT_FALSE(helicopter->gameSound->isPlaying());
  const int flying = Live("Bullet");
  FramesFor(0.3);
  EXPECT_LE(Live("Bullet"), flying + 1);
}

// A bomb falls on the obstacle under the helicopter and blows it up; while
// the overlay drains for 2.5 s a second click drops nothing.
TEST_F(AbilitiesTest, ABombBlowsUpTheObstacleBelowAndTheButtonWaitsTwoAndAHalfSeconds) {
  Play(HelicopterActivator::kBombHelicopter);
  PutHelicopter({17.0f, 5.0f});
  GameObject* obstacle = PlaceConstruction(kExplosiveObstacle, {17.0f, 0.0f});
  Frame();
  Tap(kAbilityButton);
  EXPECT_EQ(Live("Bomb"), 1);
  EXPECT_FALSE(ButtonListens());
  FramesFor(1.0);
  Tap(kAbilityButton);
  EXPECT_FALSE(Obstacle(obstacle).canDestroy) << "the bomb went off on the obstacle";
  EXPECT_NEAR(helicopter->cooldownImage->fillAmount, 1.0f - 1.05f / 2.5f, 0.03f);
  EXPECT_LE(Live("Bomb"), 1) << "the second click dropped nothing";
  FramesFor(1.5);
  EXPECT_TRUE(ButtonListens());
  Tap(kAbilityButton);
  EXPECT_EQ(Live("Bomb"), 1);
}

// A crash (or a win or a loss) blocks every ability.
TEST_F(AbilitiesTest, ABlockedHelicopterFiresNothing) {
  for (int h : {HelicopterActivator::kRocketHelicopter, HelicopterActivator::kBombHelicopter,
                HelicopterActivator::kGunHelicopter}) {
    SCOPED_TRACE(h);
    Play(h);
    PutHelicopter({12.0f, 6.0f});
    helicopter->blockSteer = true;
    const int before = Live("Rocket") + Live("Bomb") + Live("Bullet");
    Tap(kAbilityButton);
    FramesFor(0.3);
    EXPECT_EQ(Live("Rocket") + Live("Bomb") + Live("Bullet"), before);
  }
}

// Explosives carried on the hook touch the obstacle harmlessly; let go there,
// they go off once and take the obstacle with them.
TEST_F(AbilitiesTest, ExplosivesGoOffWhenLetGoOnTheObstacleNotWhileCarried) {
  constexpr int kExplosives = 4;
  Play(0);
  PutHelicopter({17.0f, 4.0f});
  GameObject* obstacle = PlaceConstruction(kExplosiveObstacle, {17.0f, 0.0f});
  GameObject* load = PlaceLoad(kExplosives, HookArea() - Vec2{0.0f, 0.4f});
  helicopter->TakeLoadButton();
  FramesFor(0.2);
  ASSERT_TRUE(helicopter->loadJoint->enabled());
  // Down onto the pile with the crate hanging.
  Stick({0.0f, -1.0f});
  for (int i = 0; i < 240 && load->transform().position().y > 2.3f; ++i) Frame();
  Stick({});
  FramesFor(0.2);
  EXPECT_TRUE(Obstacle(obstacle).canDestroy) << "carried, the crate is harmless";
  EXPECT_EQ(Obstacle(obstacle).strength, kObstacleStrength);
  helicopter->TakeLoadButton();
  FramesFor(0.3);
  EXPECT_FALSE(Obstacle(obstacle).canDestroy);
  EXPECT_EQ(Obstacle(obstacle).strength, kObstacleStrength - 20);
}

}  // namespace
}  // namespace hh
