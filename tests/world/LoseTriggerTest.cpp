/*
 * Checks the area in front of a barrel pile that stops the vehicle: who sets it off, that it does
 * so once, and that it is gone when the pile is. Area places a pile and gives its lose area a clip
 * of known length, so a test can read the outcome from two things, the activated flag and whether
 * the sound plays. Short tests move tagged probes through the area, while the last one drives a
 * physical body along the road.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WorldScene.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "world/ExplodeTrigger.hpp"
#include "world/LoseTrigger.hpp"

namespace hh {
namespace {

constexpr int kPile = 7;
// Piles from earlier cases stay in the scene, so each new one is set this far along to keep them
// from affecting each other.
constexpr float kCaseSpacing = 40.0f;
constexpr float kBlastLength = 1.0f;  // a stand-in sound that plays in game time
constexpr Vec2 kVehicleSize{1.6f, 1.0f};
constexpr float kVehicleSpeed = 4.0f;
constexpr Vec2 kVehicleStart{-8.0f, 0.6f};  // on the road, well before the pile
// Relative to the pile's origin, as is kPastThePile.
constexpr float kPileLeftFace = -0.92f;
constexpr float kPastThePile = 3.0f;
constexpr int kDriveSteps = 200;

class LoseTriggerTest : public testing::WorldScene {
 protected:
  // The lose area of the barrel pile, with a sound that can be heard to play.
  LoseTrigger* Area(Vec2 at) {
    GameObject* pile = Place(constructions[kPile], at);
    auto* area = pile->GetComponentInChildren<LoseTrigger>(true);
    area->GetComponent<AudioSource>()->clip = std::make_shared<AudioClip>("blast", kBlastLength);
    Steps(1);
    return area;
  }
  bool Sounding(LoseTrigger* area) { return area->GetComponent<AudioSource>()->isPlaying(); }

  // Without gravity or rotation the body keeps to a straight line at the velocity it is given, so
  // only contacts can slow or stop it.
  GameObject* Vehicle(Vec2 at) {
    GameObject* v = rt.CreateObject("vehicle");
    v->tag = "Vehicle";
    v->transform().SetPosition(at);
    auto* body = v->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    v->AddComponent<BoxCollider2D>()->SetSize(kVehicleSize);
    return v;
  }
};

TEST_F(LoseTriggerTest, FiresOnceForTheVehicleAndOnlyForIt) {
  struct Case {
    const char* what;
    const char* tag;
    int type;
    bool disarmed;
    bool isJeep;
    bool fires;
    bool sounds;
  };
  // In the disarmed row activated is true from the start, so fires only says that it stays true;
  // the silent sound is what shows that nothing went off.
  const Case cases[] = {
      {"vehicle blows up", "Vehicle", LoseTrigger::kExplodes, false, false, true, true},
      {"vehicle only stops", "Vehicle", 0, false, false, true, false},
      {"disarmed by the layout", "Vehicle", LoseTrigger::kExplodes, true, false, true, false},
      {"a load", "Load", LoseTrigger::kExplodes, false, false, false, false},
      {"the helicopter", "Helicopter", LoseTrigger::kExplodes, false, false, false, false},
      {"an attacker on a jeep level", "Obstacle", LoseTrigger::kExplodes, false, true, false, false},
  };
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // x grows before use, so the piles stand at 40, 80 and so on up to 240.
    LoseTrigger* area = Area({x += kCaseSpacing, 0.0f});
    area->type = c.type;
    area->activated = c.disarmed;
    area->isJeep = c.isJeep;
    Visit(Probe(c.tag), area->transform().position());
    EXPECT_EQ(area->activated, c.fires);
    EXPECT_EQ(Sounding(area), c.sounds);
  }
}

TEST_F(LoseTriggerTest, FiredAreaEnteredAgainDoesNothing) {
  LoseTrigger* area = Area({});
  GameObject* vehicle = Probe("Vehicle");
  Visit(vehicle, area->transform().position());
  ASSERT_TRUE(Sounding(area));
  // The first blast is cut off here, because a clip still playing would look the same as a second
  // one. Both the same vehicle and a new one are then tried.
  area->GetComponent<AudioSource>()->Stop();
  Visit(vehicle, area->transform().position());
  Visit(Probe("Vehicle"), area->transform().position());
  EXPECT_FALSE(Sounding(area));
  EXPECT_TRUE(area->activated);
}

// Driving along the road, the vehicle meets the pile's lose area before the pile
// itself; once a rocket has blown the pile up, the same road is clear.
TEST_F(LoseTriggerTest, PileStopsTheVehicleInFrontUntilItIsBlownUp) {
  LoseTrigger* area = Area({});
  auto* pile = area->transform().parent()->gameObject().GetComponent<ExplodeTrigger>();
  GameObject* vehicle = Vehicle(kVehicleStart);
  auto* body = vehicle->GetComponent<Rigidbody2D>();
  body->SetVelocity({kVehicleSpeed, 0.0f});
  // The loop ends as soon as the area fires; the step limit keeps a miss from running forever and
  // leaves it to the assert.
  for (int i = 0; i < kDriveSteps && !area->activated; ++i) Steps(1);
  ASSERT_TRUE(area->activated);
  // The vehicle's front is half its width, 0.8, ahead of its centre, so the centre must still be
  // left of -1.72. Full strength below shows that the pile itself was not hit.
  EXPECT_LT(vehicle->transform().position().x + kVehicleSize.x / 2, kPileLeftFace);
  EXPECT_EQ(pile->strength, pile->fullStrength);

  LoseTrigger* cleared = Area({kCaseSpacing, 0.0f});
  Visit(Probe("Rocket"), cleared->transform().parent()->position() + Vec2{0.0f, 0.8f});
  // Both delays have to pass before the pile is gone; the two extra steps are a margin for
  // rounding to whole steps.
  Seconds(ExplodeTrigger::kExplodeDelay + ExplodeTrigger::kDestroyDelay + 2 * kStep);
  GameObject* through = Vehicle(kVehicleStart + Vec2{kCaseSpacing, 0.0f});
  through->GetComponent<Rigidbody2D>()->SetVelocity({kVehicleSpeed, 0.0f});
  Steps(kDriveSteps);
  // From x = 32 to beyond 43 is 11 units, or 2.75 s at full speed, so a vehicle held up on the way
  // would fall short.
  EXPECT_GT(through->transform().position().x, kCaseSpacing + kPastThePile);
}

}  // namespace
}  // namespace hh
