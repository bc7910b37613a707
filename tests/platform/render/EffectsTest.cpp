/*
 * Checks two effects, a pooled particle burst and a jagged lightning line, partly by their counts
 * and points and partly by the pixels they leave. Simulate advances a burst by hand without
 * drawing, while Frame runs the whole runtime for 1/60 second.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "RenderFixture.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/LightningLine.hpp"
#include "platform/render/ParticleBurst.hpp"

namespace hh::test {
namespace {

class EffectsTest : public RenderFixture {
 protected:
  template <class T>
  T* Add(Vec2 at) {
    GameObject* o = rt.CreateObject("Effect");
    o->transform().SetPosition(at);
    return o->AddComponent<T>();
  }
};

TEST_F(EffectsTest, BurstFillsAtMostItsPoolAndEmptiesAfterItsLifetime) {
  auto* p = Add<ParticleBurst>({0, 0});
  p->SetCapacity(10);
  p->lifetime = {0.5f, 0.5f};
  p->Emit(4);
  // Asks for 4 + 20 = 24 in all; the pool of 10 drops the surplus.
  p->Emit(20);
  EXPECT_EQ(p->aliveCount(), 10);
  p->Simulate(0.4f);
  EXPECT_EQ(p->aliveCount(), 10);
  p->Simulate(0.2f);
  EXPECT_EQ(p->aliveCount(), 0);
}

TEST_F(EffectsTest, BurstDrawsFlatDiscsThatMoveAndFall) {
  auto* p = Add<ParticleBurst>({0, 0});
  p->speed = {0, 0};
  p->size = {2, 2};
  p->lifetime = {10, 10};
  p->startColor = p->endColor = Color::Hex(0xffcc00);
  p->gravity = {0, -2};
  p->burstCount = 5;
  p->Play();
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), Color::Hex(0xffcc00)));
  // Half a second later: fallen a quarter of a unit.
  for (int i = 0; i < 30; ++i) Frame();
  // The discs have radius 1 and their centre is now at -0.25, so they span -1.25 to 0.75: -1.15 is
  // newly covered and 0.9 newly bare.
  EXPECT_TRUE(Near(At({0, -0.25f - 0.9f}), Color::Hex(0xffcc00)));
  EXPECT_TRUE(Near(At({0, 0.9f}), Color::Black()));
}

TEST_F(EffectsTest, EmissionRateKeepsEmittingForTheDuration) {
  auto* p = Add<ParticleBurst>({0, 0});
  p->burstCount = 0;
  p->emissionRate = 10.0f;
  p->duration = 1.0f;
  p->lifetime = {5, 5};
  p->Play();
  // Two seconds of steps, but emission stops after one: 10 a second gives about 10, and none die
  // because they live 5 seconds.
  for (int i = 0; i < 20; ++i) p->Simulate(0.1f);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_NEAR(p->aliveCount(), 10, 1);
}

TEST_F(EffectsTest, BurstCanTakeItsObjectAwayWhenDone) {
  auto* p = Add<ParticleBurst>({0, 0});
  p->lifetime = {0.05f, 0.05f};
  p->destroyWhenDone = true;
  Ref<GameObject> object(&p->gameObject());
  // Play has not been called yet, so an empty burst must not count as a finished one.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_TRUE(object) << "not before it has shown anything";
  p->Play();
  Frame();
  EXPECT_TRUE(object);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(object);
}

TEST_F(EffectsTest, LightningJoinsItsEndsWithinItsJitterAndRepeatsWithTheSeed) {
  auto* bolt = Add<LightningLine>({-3, 1});
  bolt->endPoint = {3, 1};
  bolt->segments = 12;
  bolt->jitter = 0.4f;
  std::array<Vec2, LightningLine::kMaxSegments + 1> a, b;
  Random::Seed(7);
  bolt->Reroll();
  ASSERT_EQ(bolt->Points(a), 13);
  // Twelve segments have 13 points. The ends carry no jitter, and endPoint is a world position
  // rather than an offset from the object.
  EXPECT_EQ(a[0], Vec2(-3, 1));
  EXPECT_EQ(a[12], Vec2(3, 1));
  bool kinked = false;
  for (int i = 0; i <= 12; ++i) {
    EXPECT_LE(std::fabs(a[static_cast<size_t>(i)].y - 1.0f), 0.4f + 1e-5f);
    kinked |= std::fabs(a[static_cast<size_t>(i)].y - 1.0f) > 0.01f;
  }
  EXPECT_TRUE(kinked);
  Random::Seed(7);
  bolt->Reroll();
  bolt->Points(b);
  EXPECT_EQ(a, b);
}

TEST_F(EffectsTest, LightningRerollsEveryFewFramesAndDrawsABrightCore) {
  auto* bolt = Add<LightningLine>({-3, 0});
  bolt->endPoint = {3, 0};
  bolt->jitter = 0.0f;  // straight, so the pixels are known
  bolt->width = 0.2f;
  bolt->color = Color::White();
  bolt->framesPerJitter = 2;
  Frame();
  EXPECT_TRUE(Near(At({0, 0}), Color::White()));
  EXPECT_TRUE(Near(At({0, 1}), Color::Black()));
  // The core reaches 0.1 from the line, so 0.12 lies just outside it.
  const Color glow = At({0, 0.12f});
  EXPECT_GT(glow.b, 0.1f) << "a faint glow beside the core";
  EXPECT_LT(glow.r, 0.9f);

  bolt->jitter = 0.5f;
  std::array<Vec2, LightningLine::kMaxSegments + 1> before, after;
  Frame();
  bolt->Points(before);
  // Rerolls fall on the second and fourth frames here, so this third one keeps the points.
  Frame();
  bolt->Points(after);
  EXPECT_EQ(before, after) << "held between rerolls";
  Frame();
  bolt->Points(after);
  EXPECT_NE(before, after);
}

}  // namespace
}  // namespace hh::test
