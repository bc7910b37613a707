// Cost of one physics step: Runtime::Frame(0.02) with only the physics module,
// 200 dynamic boxes and balls piled on static ground between two walls and 50
// trigger areas scattered through the pile. Aim: well under 0.5 ms a step.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {

using namespace hh;

constexpr float kStep = 0.02f;
constexpr int kBodies = 200;
constexpr int kTriggers = 50;
constexpr int kColumns = 10;
constexpr float kSpacing = 1.1f;
constexpr float kArenaHalfWidth = 7.0f;
constexpr int kSettleFrames = 500;
// The settling benchmark starts a fresh pile this often, so it measures a pile
// in motion rather than one that has gone to sleep.
constexpr int kFramesPerDrop = 150;
constexpr unsigned kSeed = 7;

// Gives the trigger reports a receiver, as game objects would.
class OverlapCounter : public Component {
 public:
  long stays = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++stays; }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
};

GameObject* StaticBox(Runtime& rt, Vec2 at, Vec2 size, bool trigger) {
  GameObject* o = rt.CreateObject(trigger ? "zone" : "wall");
  o->transform().SetPosition(at);
  auto* box = o->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  box->SetTrigger(trigger);
  if (trigger) o->AddComponent<OverlapCounter>();
  return o;
}

std::unique_ptr<Runtime> BuildPile(bool continuous = true) {
  auto rt = std::make_unique<Runtime>();
  rt->AddModule(std::make_unique<PhysicsWorld>())->SetContinuousCollision(continuous);
  StaticBox(*rt, {0.0f, -0.5f}, {2.0f * kArenaHalfWidth + 2.0f, 1.0f}, false);
  StaticBox(*rt, {-kArenaHalfWidth - 0.5f, 15.0f}, {1.0f, 30.0f}, false);
  StaticBox(*rt, {kArenaHalfWidth + 0.5f, 15.0f}, {1.0f, 30.0f}, false);

  std::mt19937 rng(kSeed);
  std::uniform_real_distribution<float> jitter(-0.05f, 0.05f);
  std::uniform_real_distribution<float> extent(0.35f, 0.5f);
  for (int i = 0; i < kBodies; ++i) {
    GameObject* o = rt->CreateObject("piece");
    float x = (static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f) * kSpacing + jitter(rng);
    float y = 0.6f + static_cast<float>(i / kColumns) * kSpacing;
    o->transform().SetPosition({x, y});
    o->AddComponent<Rigidbody2D>()->SetMass(1.0f + extent(rng));
    if (i % 2 == 0) o->AddComponent<BoxCollider2D>()->SetSize({2.0f * extent(rng), 2.0f * extent(rng)});
    else o->AddComponent<CircleCollider2D>()->SetRadius(extent(rng));
  }
  std::uniform_real_distribution<float> zoneX(-kArenaHalfWidth + 1.0f, kArenaHalfWidth - 1.0f);
  std::uniform_real_distribution<float> zoneY(0.5f, 12.0f);
  for (int i = 0; i < kTriggers; ++i) StaticBox(*rt, {zoneX(rng), zoneY(rng)}, {1.5f, 1.0f}, true);
  return rt;
}

// Argument: continuous collision on (1) or off (0).
void BM_PhysicsStepSettling(benchmark::State& state) {
  bool continuous = state.range(0) != 0;
  auto rt = BuildPile(continuous);
  int frames = 0;
  for (auto _ : state) {
    if (++frames == kFramesPerDrop) {
      state.PauseTiming();
      rt.reset();
      rt = BuildPile(continuous);
      frames = 0;
      state.ResumeTiming();
    }
    rt->Frame(kStep);
  }
  state.counters["bodies"] = kBodies;
  state.counters["triggers"] = kTriggers;
}
BENCHMARK(BM_PhysicsStepSettling)->ArgName("continuous")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepResting(benchmark::State& state) {
  auto rt = BuildPile();
  for (int i = 0; i < kSettleFrames; ++i) rt->Frame(kStep);
  for (auto _ : state) rt->Frame(kStep);
  state.counters["bodies"] = kBodies;
  state.counters["triggers"] = kTriggers;
}
BENCHMARK(BM_PhysicsStepResting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
