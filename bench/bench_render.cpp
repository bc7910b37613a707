// One frame of the world renderer, headless at 1280x720, and the heap
// allocations a steady frame makes (the aim is none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/TextureCache.hpp"

namespace {
std::atomic<long long> gAllocations{0};
}

// GCC pairs the malloc inside these with the frees below and warns of a
// mismatch that is not there: they are the one allocator of the program.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace hh {
namespace {

constexpr int kSprites = 300;
constexpr int kWarmUpFrames = 60;
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Drifts and turns a little every frame, as bodies under physics do.
// One second a cycle, so the warm-up has seen every pose the frames will show.
class Drift : public Component {
 public:
  static constexpr float kTwoPi = 6.2831853f;
  Vec2 home;
  bool turn = true;
  float phase = 0.0f;
  void Update() override {
    phase += Time::deltaTime();
    const float wave = phase * kTwoPi;
    transform().SetPosition(home + Vec2{std::sin(wave) * 0.3f, std::cos(wave) * 0.2f});
    if (turn) transform().SetAngle(std::sin(wave) * 30.0f);
  }
};

// Slides a backdrop's pattern each physics step.
class Scroll : public Component {
 public:
  MeshRenderer* layer = nullptr;
  float speed = 0.05f;
  void FixedUpdate() override { layer->material.textureOffset.x += speed * Time::deltaTime(); }
};

std::filesystem::path MakeArt() {
  auto dir = std::filesystem::temp_directory_path() / "hh_bench_render";
  std::filesystem::create_directories(dir / "art");
  std::ofstream(dir / "art" / "crate.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='48'>"
         "<rect x='3' y='3' width='58' height='42' rx='9' fill='#ffb347' stroke='#2b2b2b' stroke-width='5'/></svg>";
  std::ofstream(dir / "art" / "ball.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
         "<circle cx='32' cy='32' r='28' fill='#5fd35f' stroke='#2b2b2b' stroke-width='5'/></svg>";
  std::ofstream(dir / "art" / "rock.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><rect width='64' height='64' fill='#a0703c'/>"
         "<circle cx='18' cy='20' r='9' fill='#7a5028' stroke='#3a2410' stroke-width='3'/></svg>";
  return dir;
}

struct Scene {
  Runtime rt;
  Graphics* graphics = nullptr;
  explicit Scene(const std::filesystem::path& data) {
    Resources::SetDataRoot(data);
    GraphicsOptions options;
    options.headless = true;
    graphics = rt.AddModule(std::make_unique<Graphics>(options));
    GameObject* cam = rt.CreateObject("Main Camera");
    cam->tag = Camera::kMainTag;
    cam->AddComponent<Camera>()->orthographicSize = 6.0f;
  }
  void AddSprites(bool turn) {
    for (int i = 0; i < kSprites; ++i) {
      GameObject* o = rt.CreateObject("Sprite");
      auto* r = o->AddComponent<SpriteRenderer>();
      const bool crate = i % 2 == 0;
      r->sprite = {crate ? "crate.svg" : "ball.svg", crate ? Vec2{1.2f, 0.9f} : Vec2{0.8f, 0.8f}};
      r->sortingOrder = i % 3;
      auto* d = o->AddComponent<Drift>();
      d->home = {-10.0f + static_cast<float>(i % 20), -5.0f + static_cast<float>(i / 20) * 0.7f};
      d->phase = static_cast<float>(i) * 0.137f;
      d->turn = turn;
    }
  }
  void AddLevel() {
    // Terrain: a long bumpy strip with a repeating fill, and three scrolling
    // backdrops. Backdrops are opaque tints over art with its own transparency:
    // the software renderer copies a half-transparent tint several times slower.
    Mesh ground;
    const int columns = 200;
    for (int i = 0; i <= columns; ++i) {
      const float x = -60.0f + 120.0f * static_cast<float>(i) / columns;
      ground.vertices.push_back({x, -3.0f + std::sin(x * 0.6f) * 1.5f});
      ground.vertices.push_back({x, -12.0f});
    }
    for (int i = 0; i < columns; ++i) {
      const int a = 2 * i;
      ground.triangles.insert(ground.triangles.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    auto* terrain = rt.CreateObject("Terrain")->AddComponent<MeshRenderer>();
    terrain->SetMesh(ground);
    terrain->material.texturePath = "rock.svg";
    terrain->material.textureScale = {1.5f, 1.5f};
    for (int layer = 0; layer < 3; ++layer) {
      GameObject* o = rt.CreateObject("Backdrop");
      auto* m = o->AddComponent<MeshRenderer>();
      m->SetMesh(Mesh::Quad({-30, -2}, {30, 2}));
      m->material.texturePath = "rock.svg";
      m->material.textureScale = {6, 4};
      m->SetSortingLayer("Background");
      o->transform().SetPosition({0, 2.0f - layer});
      auto* s = o->AddComponent<Scroll>();
      s->layer = m;
      s->speed = 0.02f * static_cast<float>(layer + 1);
    }
    auto* dust = rt.CreateObject("Dust")->AddComponent<ParticleBurst>();
    dust->emissionRate = 60.0f;
    dust->duration = -1.0f;
    dust->lifetime = {1, 2};
    dust->playOnStart = true;
  }
};

void Measure(benchmark::State& state, Scene& scene) {
  for (int i = 0; i < kWarmUpFrames; ++i) scene.rt.Frame(kFrameSeconds);
  long long allocations = 0;
  long long frames = 0;
  const int rastersBefore = scene.graphics->textures().rasterisations();
  for (auto _ : state) {
    const long long before = gAllocations.load(std::memory_order_relaxed);
    scene.rt.Frame(kFrameSeconds);
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  // Pictures rasterised or turned while measuring: zero once the warm-up has seen every pose.
  state.counters["new_textures"] = scene.graphics->textures().rasterisations() - rastersBefore;
}

void BM_Frame300MovingSprites(benchmark::State& state) {
  Scene scene(MakeArt());
  scene.AddSprites(false);
  Measure(state, scene);
}
BENCHMARK(BM_Frame300MovingSprites);

void BM_Frame300MovingTurningSprites(benchmark::State& state) {
  Scene scene(MakeArt());
  scene.AddSprites(true);
  Measure(state, scene);
}
BENCHMARK(BM_Frame300MovingTurningSprites);

void BM_FrameLevel(benchmark::State& state) {
  Scene scene(MakeArt());
  scene.AddLevel();
  Measure(state, scene);
}
BENCHMARK(BM_FrameLevel);

void BM_FrameLevelWith300TurningSprites(benchmark::State& state) {
  Scene scene(MakeArt());
  scene.AddLevel();
  scene.AddSprites(true);
  Measure(state, scene);
}
BENCHMARK(BM_FrameLevelWith300TurningSprites);

}  // namespace
}  // namespace hh

BENCHMARK_MAIN();
